-- Reportes_HojaRuta_Cabecera(@Empresa, @Servicio, @Salida)
-- The rows of the route sheet with its header comment: the comment, the
-- crew and bus, the messages, the stops and the passengers by seat.
SELECT 1 AS "@ConComentario", 1 AS "@PorButaca", 0 AS "@PorParada", 0 AS "@Gastos";
@include services/_common/HojaRuta_Secciones.sql;
