-- Servicios_Promos_Agencias_tmpBaja(@Origen, @Destino, @Calidad, @FPago)
-- Takes every agency off one stretch of the template being edited (the
-- session's rows): the stretch is sold by any agency again.
@include pricing/_common/PromosAgenciasTramosTmp.sql;
DELETE FROM PromosAgenciasTramosTmp
 WHERE Origen = trim(coalesce(@Origen, '')) AND Destino = trim(coalesce(@Destino, ''))
   AND Calidad = trim(coalesce(@Calidad, '')) AND FPago = trim(coalesce(@FPago, ''));
