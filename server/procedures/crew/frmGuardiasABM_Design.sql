-- frmGuardiasABM_Design(@EmpresaUsuario, @Legajo, @Empresa)
-- The guard-shift editor's companies (for the control loader), then the
-- standard length of a guard shift of the shift's company.
@include crew/_common/Guardias_Editor_Design.sql;
