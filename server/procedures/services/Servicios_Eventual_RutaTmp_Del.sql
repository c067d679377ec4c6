-- Servicios_Eventual_RutaTmp_Del()
-- Clears the session's temporary route of an occasional service.
@include services/_common/ServiciosEventualRutaTmp.sql;
DELETE FROM ServiciosEventualRutaTmp;
