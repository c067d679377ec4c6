-- Modelos_Tope_Reservas_ABM2(@Empresa, @Modelo, @Hora, @Plano, @Tiempo, @TipoTiempo, @Cantidad, @Porcentaje, @Limite, @Anulado, @Usuario, @Id, @TiempoRuta, @TipoTiempoRuta, @CantidadRuta, @PorcentajeRuta)
-- Stores the reservation cap and time of a model (@Hora its time, kept by
-- the model): the model's one record is written over, or made. Answers as
-- Servicios_Tope_Reservas_ABM2: 0 saved; 1 no such model; 2 a unit that is
-- not M, H or D; 3 a time beyond the company's longest; 4 a cap beyond the
-- seats of the seat map or a percentage beyond 100; 5 a limit beyond the
-- company's longest.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/TopeReservas_Modelo.sql;
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Codigo AND Modelo = @ModeloTope);
@include services/_common/TopeReservas_Grabar.sql;
