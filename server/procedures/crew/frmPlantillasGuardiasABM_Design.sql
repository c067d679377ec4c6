-- frmPlantillasGuardiasABM_Design(@EmpresaUsuario, @Legajo, @Empresa)
-- The template editor's companies (for the control loader), then the
-- standard length of a guard shift of the template's company.
@include crew/_common/Guardias_Editor_Design.sql;
