-- frmControlesSalidaAlcGrilla_Design(@Empresa, @Legajo, @Agencia)
-- The alcohol-test list's companies, then its switches: recording results,
-- correcting controlled forms, the head office it lists and the server's
-- date and time.
@include operations/_common/ControlesSalida_Derechos.sql;
@include operations/_common/ControlesSalida_Combos.sql;
SELECT 'FinAsignar' AS NombreControl;
SELECT coalesce(@PermCargar, 0) AS PermiteCargarDatos;
SELECT coalesce(@PermEspecial, 0) AS PermisoEspecialEditar;
SELECT @CabeceraAgencia AS Agencia;
SELECT @Ahora AS DiaHoraActual;
