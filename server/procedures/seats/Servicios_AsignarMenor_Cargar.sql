-- Servicios_AsignarMenor_Cargar(@Empresa, @Servicio, @Fecha)
-- A dated service on the seat map it has now, the first side of the reseating.
@include seats/_common/Tablero_Servicio.sql;
