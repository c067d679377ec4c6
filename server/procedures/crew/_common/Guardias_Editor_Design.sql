-- The design of the guard-shift and template editors: reads
-- @EmpresaUsuario, @Legajo and @Empresa; answers the company combo's items
-- for the control loader, then the standard length of a guard shift of
-- company @Empresa (Guardias_Horas.sql).
SELECT @EmpresaUsuario AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien", @Empresa AS "@EmpresaHoras";
SELECT 'cboEmpresa' AS NombreControl;
@include ui/_common/Empresas_Usuario.sql;
SELECT 'FinAsignar' AS NombreControl;
@include crew/_common/Guardias_Horas.sql;
SELECT @HorasGuardia AS "HorasGuardia::int";
