-- Servicios_Stock_Todos_Consulta3(@Empresa, @Servicio, @Fecha, @Historicos = '0')
-- The seat stock of a service for every agency, grouped by agency; the
-- released stock too when @Historicos is '1'.
@include services/_common/Stock_Todos.sql;
