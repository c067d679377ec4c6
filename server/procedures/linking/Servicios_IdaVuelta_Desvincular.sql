-- Servicios_IdaVuelta_Desvincular(@Empresa, @Servicio, @Fecha, @Usuario)
-- Removes the pairing of an outbound service with its return service
-- (departure 'yyyy-mm-dd hh:nn'). Returns 0 done, 1 when the outbound
-- service is missing or has no return service, 2 when the return service
-- does not name it back.
@include linking/_common/IdaVuelta_Servicios.sql;
SELECT 1 AS "@return" WHERE @Ida IS NULL OR @VueltaActual IS NULL;
SELECT 2 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @VueltaActual AND VueltaId = @Ida);
UPDATE Servicios SET VueltaId = NULL, EsIda = NULL
 WHERE ServicioId IN (@Ida, @VueltaActual);
SELECT 0 AS "@return";
