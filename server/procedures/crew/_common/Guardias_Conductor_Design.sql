-- The design of the attendance and closing windows: reads @Empresa, @Legajo
-- and @Agencia; answers the company combo's items for the control loader,
-- then the workstation's traffic office.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
SELECT 'cboEmpresaLegajo' AS NombreControl;
@include ui/_common/Empresas_Usuario.sql;
SELECT 'FinAsignar' AS NombreControl;
SELECT trim(coalesce(@Agencia, '')) || coalesce(' ' || (SELECT Nombre FROM Agencias WHERE Agencia = trim(coalesce(@Agencia, ''))), '')
       AS "Agencia::varchar(60)";
