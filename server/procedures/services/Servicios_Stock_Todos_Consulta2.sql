-- Servicios_Stock_Todos_Consulta2(@Empresa, @Servicio, @Fecha, @Historicos)
-- The seat stock of a service for every agency, as Servicios_Stock_Todos_Consulta3.
@include services/_common/Stock_Todos.sql;
