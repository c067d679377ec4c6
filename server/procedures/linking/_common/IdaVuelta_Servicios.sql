-- The outbound service of a pairing call: reads @Empresa, @Servicio and
-- @Fecha (any form fecha() takes); sets @E, @Ida (its id) and @VueltaActual
-- (the service it is paired with, NULL when none).
SELECT codigo(@Empresa) AS "@E";
SELECT ServicioId AS "@Ida", VueltaId AS "@VueltaActual" FROM Servicios
 WHERE Empresa = @E AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
