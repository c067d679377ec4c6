-- frmViajesEspecialesContratoServiciosEventos_Design(@Empresa, @Legajo)
-- Design procedure of the contract event sheet: the lists of its company,
-- client and contract-type combos.
SELECT 'cmbEmpresa' AS NombreControl;
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
SELECT 'cmbCliente' AS NombreControl;
SELECT Cliente AS "Cliente::varchar(6)", Descripcion AS "Descripcion::varchar(60)" FROM ViajesEspecialesClientes ORDER BY Cliente;
SELECT 'cmbContratoTipo' AS NombreControl;
SELECT Tipo AS "Tipo::varchar(3)", Descripcion AS "Descripcion::varchar(40)" FROM ViajesEspecialesContratosTipos ORDER BY Tipo;
SELECT 'FinAsignar' AS NombreControl;
