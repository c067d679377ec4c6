-- Puts bus @Interno of company @EmpresaBus on service @ServicioId (of company
-- @EmpresaServicio, which then takes the bus's seat map @DistribucionBus)
-- and drops the seat classes the service had.
UPDATE Servicios
   SET EmpresaInterno = @EmpresaBus, Interno = @Interno,
       Distribucion = CASE WHEN @EmpresaBus = @EmpresaServicio AND @DistribucionBus IS NOT NULL THEN @DistribucionBus
                           ELSE Distribucion END
 WHERE ServicioId = @ServicioId;
DELETE FROM ServiciosButacasCalidades WHERE ServicioId = @ServicioId;
