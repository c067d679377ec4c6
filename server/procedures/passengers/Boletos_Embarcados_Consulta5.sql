-- Boletos_Embarcados_Consulta5(@Empresa, @Servicio, @Fecha)
-- The boarded list of a service (the 32 columns of the boarding window) and
-- who changed it last.
@include passengers/_common/Embarcados_Servicio.sql;
@include passengers/_common/Embarcados_Lista.sql;
