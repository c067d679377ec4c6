-- frmControlesSalidaVisualizacion_Design(@Empresa, @Legajo, @Agencia)
-- The viewer's companies, the head office it shows and the server's date and time.
@include operations/_common/ControlesSalida_Derechos.sql;
@include operations/_common/ControlesSalida_Combos.sql;
SELECT 'FinAsignar' AS NombreControl;
SELECT @CabeceraAgencia AS Agencia;
SELECT @Ahora AS DiaHoraActual;
