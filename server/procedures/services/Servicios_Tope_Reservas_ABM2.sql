-- Servicios_Tope_Reservas_ABM2(@Empresa, @Servicio, @Fecha, @Plano, @Tiempo, @TipoTiempo, @Cantidad, @Porcentaje, @Limite, @Anulado, @Usuario, @Id, @TiempoRuta, @TipoTiempoRuta, @CantidadRuta, @PorcentajeRuta)
-- Stores the reservation cap and time of a dated service (@Fecha its
-- departure, day first, 'dd/mm/yyyy hh:nn'): the service's one record is
-- written over, or made. Returns 0 saved; 1 no such service; 2 a unit that
-- is not M, H or D; 3 a time beyond the company's longest; 4 a cap beyond
-- the seats of the seat map or a percentage beyond 100; 5 a limit beyond
-- the company's longest.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/TopeReservas_Servicio.sql;
SELECT 1 AS "@return" WHERE @ServicioId IS NULL;
@include services/_common/TopeReservas_Grabar.sql;
