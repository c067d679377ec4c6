-- Servicios_Paradas_Inhab_TmpA(@Empresa, @Servicio, @Fecha, @Origen, @Destino, @BajaFecha, @BajaUsuario, @AltaFecha, @Usuario, @Numero, @Tiempo)
-- One section of the earlier stop-closing screen, into the session's
-- temporary rows: origin and destination stop codes, closed for every
-- agency. A row with a removal date (and user) opens the section again: it
-- is not kept, so the final call leaves it open. @Tiempo is the release
-- time of the save, in the unit the final call gives.
@include services/_common/ServiciosParadasInhabTmp.sql;
SELECT 'La cantidad del tiempo de liberación no es un número' AS "@raiserror"
 WHERE CAST(CAST(trim(coalesce(@Tiempo, '')) AS INT) AS TEXT) <> trim(coalesce(@Tiempo, ''));
INSERT INTO ServiciosParadasInhabTmp (Numero, Empresa, Servicio, Fecha, Origen, Destino, Usuario, Tiempo, Grupo,
                                      TiempoTipo, TiempoCantidad)
SELECT CAST(trim(coalesce(@Numero, '0')) AS INT), codigo(@Empresa), trim(coalesce(@Servicio, '')), fecha(@Fecha),
       trim(coalesce(@Origen, '')), trim(coalesce(@Destino, '')), trim(coalesce(@Usuario, '')),
       trim(@Tiempo), '0', 'H', CAST(trim(@Tiempo) AS INT)
 WHERE trim(coalesce(@BajaFecha, '')) = '';
