-- frmControlesSalida_Design(@Empresa, @Legajo, @Agencia)
-- The board's companies and head offices, then one switch per result set:
-- the four area lists, search and print, editing suggested times, whether
-- the agency is a head office, and the server's date and time.
@include operations/_common/ControlesSalida_Derechos.sql;
@include operations/_common/ControlesSalida_Combos.sql;
SELECT 'cboCabTrafico' AS NombreControl;
SELECT Agencia || ' ' || Nombre AS Cabecera FROM Agencias WHERE EsCabecera = 'S' AND Activa = 'S' ORDER BY Agencia;
SELECT 'FinAsignar' AS NombreControl;
SELECT coalesce(@PermTA, 0) AS PermisoTaller;
SELECT coalesce(@PermSU, 0) AS PermisoSuministros;
SELECT coalesce(@PermLI, 0) AS PermisoLimpieza;
SELECT coalesce(@PermPO, 0) AS PermisoPorteria;
SELECT coalesce(@PermBuscar, 0) AS PermiteBusqueda;
SELECT coalesce(@PermEditar, 0) AS PermiteEditarHorariosSugeridos;
SELECT @EsCabecera AS EsCabeceraDeTrafico;
SELECT @Ahora AS DiaHoraActual;
