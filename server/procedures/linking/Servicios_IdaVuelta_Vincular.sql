-- Servicios_IdaVuelta_Vincular(@Empresa, @Servicio, @Fecha, @ServicioVuelta, @FechaVuelta, @Usuario)
-- Pairs an outbound service with its return service (departures
-- 'yyyy-mm-dd hh:nn'); a pairing either had before is removed. Returns 0
-- done, 1 when the outbound service's current return cannot be released
-- (it is paired with a third one), 2 when the outbound service is missing or
-- is itself a return, 4 when the return service is missing, deleted, the
-- outbound one, or paired with another service.
@include linking/_common/IdaVuelta_Servicios.sql;
SELECT ServicioId AS "@Vuelta", VueltaId AS "@IdaDeVuelta", Estado AS "@EstadoVuelta" FROM Servicios
 WHERE Empresa = @E AND Servicio = trim(coalesce(@ServicioVuelta, '')) AND Fecha = fecha(@FechaVuelta);
SELECT 2 AS "@return"
 WHERE @Ida IS NULL OR EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @Ida AND EsIda = 0 AND VueltaId IS NOT NULL);
SELECT 4 AS "@return"
 WHERE @Vuelta IS NULL OR @Vuelta = @Ida OR @EstadoVuelta = 'SE' OR (@IdaDeVuelta IS NOT NULL AND @IdaDeVuelta <> @Ida);
SELECT 1 AS "@return"
 WHERE @VueltaActual IS NOT NULL
   AND EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @VueltaActual AND VueltaId IS NOT NULL AND VueltaId <> @Ida);
UPDATE Servicios SET VueltaId = NULL, EsIda = NULL WHERE ServicioId = @VueltaActual AND @VueltaActual <> @Vuelta;
UPDATE Servicios SET VueltaId = @Vuelta, EsIda = 1
 WHERE ServicioId = @Ida;
UPDATE Servicios SET VueltaId = @Ida, EsIda = 0
 WHERE ServicioId = @Vuelta;
SELECT 0 AS "@return";
