-- frmConceptosTiposABM_Design(@Empresa, @Legajo)
-- The company combo of the concept-type editor.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", 'cboEmpresa' AS "@Combo";
@include staffpay/_comun/EmpresasConceptos.sql;
SELECT 'FinAsignar' AS NombreControl;
