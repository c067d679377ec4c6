-- frmViajesEspeciales_Design(@Empresa, @Legajo, @Agencia)
-- Design procedure of the special-trip contracts board: the workstation's
-- parameters, then the lists of its company, client and contract-type combos.
SELECT codigo(@Empresa) AS "Empresa::char(3)", upper(trim(coalesce(@Agencia, ''))) AS "Agencia::char(6)";
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
SELECT Cliente AS "Cliente::varchar(6)", Descripcion AS "Descripcion::varchar(60)" FROM ViajesEspecialesClientes ORDER BY Cliente;
SELECT Tipo AS "Tipo::varchar(3)", Descripcion AS "Descripcion::varchar(40)" FROM ViajesEspecialesContratosTipos ORDER BY Tipo;
