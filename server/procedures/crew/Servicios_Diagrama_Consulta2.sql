-- Servicios_Diagrama_Consulta2(@Cadena)
-- The detail of a bar of the services diagram.
@include crew/_common/Diagrama_Detalle.sql;
