-- Boletos_Embarcados_SerCumplidos(@Llegada)
-- Whether the boarded tickets of a service arriving then may be processed:
-- only once it has arrived.
SELECT fecha(@Llegada) AS "@FechaLlegada";
SELECT 1 AS "@refuse", 'El servicio no tiene fecha de llegada' AS "@message" WHERE @FechaLlegada IS NULL;
SELECT 2 AS "@refuse", 'El servicio todavía no llegó a destino: no se pueden procesar sus embarcados' AS "@message"
 WHERE @FechaLlegada > getdate();
SELECT 0 AS Error, '' AS Mensaje;
