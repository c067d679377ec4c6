-- Servicios_Vinculacion_Validar(@Empresa, @Servicio1, @Servicio2, @Fecha1, @Fecha2)
-- Whether two dated services of a company can be pre-linked: both exist, are
-- two, neither is pre-linked or linked, and they share one seat map. One
-- Error/Mensaje row.
@include linking/_common/VinculacionNueva.sql;
SELECT 0 AS Error, '' AS Mensaje;
