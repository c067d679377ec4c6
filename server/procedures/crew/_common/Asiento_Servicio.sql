-- The service of a single-seat assignment: @EmpS and @Id (0 when there is
-- none; see Servicio_Fechado.sql) and the time it takes, @Sal to @Lle; a
-- departure without a stored service takes the day that follows it.
@include crew/_common/Servicio_Fechado.sql;
SELECT coalesce((SELECT Fecha FROM Servicios WHERE ServicioId = @Id), fecha(@Fecha)) AS "@Sal";
SELECT coalesce((SELECT coalesce(Llegada, Fecha) FROM Servicios WHERE ServicioId = @Id), datetime(@Sal, '+1 day')) AS "@Lle";
