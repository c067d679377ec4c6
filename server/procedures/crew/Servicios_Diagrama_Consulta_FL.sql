-- Servicios_Diagrama_Consulta_FL(@Cadena)
-- The detail row of an off-line trip of the services diagram, read again
-- after a bus was assigned to it.
@include crew/_common/Diagrama_Clave.sql;
@include crew/_common/Diagrama_DetalleFila.sql;
