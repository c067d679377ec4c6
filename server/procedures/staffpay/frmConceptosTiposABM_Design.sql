-- frmConceptosTiposABM_Design(@Empresa, @Legajo)
-- The company combo of the concept-type editor.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", 'cboEmpresa' AS "@Combo";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'FinAsignar' AS NombreControl;
