-- Servicios_Revoleo_Cargar2(@Empresa, @Servicio, @Fecha)
-- A dated service on the seat board of the passenger transfer.
@include seats/_common/Tablero_Servicio.sql;
