-- frmConceptosTiposCopiar_Design(@Empresa, @Legajo)
-- The origin and destination company combos of the copy of concept types.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", 'cboEmpresaOrig' AS "@Combo";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'cboEmpresaDest' AS "@Combo";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'FinAsignar' AS NombreControl;
