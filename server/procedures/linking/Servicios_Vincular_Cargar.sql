-- Servicios_Vincular_Cargar(@Empresa, @Servicio, @Fecha)
-- A dated service on the seat board of the service linking: the seven result
-- sets of the passenger transfer's board.
@include seats/_common/Tablero_Servicio.sql;
