-- The start of the design of the guard-shift lists: reads @Empresa and
-- @Legajo; sets the switches @P<switch> (Guardias_Permisos.sql) and answers
-- the company combo's items for the control loader.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
@include crew/_common/Guardias_Permisos.sql;
SELECT 'cboEmpresa' AS NombreControl;
@include ui/_common/Empresas_Usuario.sql;
SELECT 'FinAsignar' AS NombreControl;
