-- Boletos_Embarcados_Del(@Empresa, @Servicio, @Fecha)
-- Deletes the whole boarded list of the service (and who changed it last).
@include passengers/_common/Embarcados_Servicio.sql;
SELECT 1 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message"
 WHERE @ServicioId IS NULL;
SELECT 2 AS "@refuse", 'El Servicio esta Cerrado para la carga de Embarcados' AS "@message"
 WHERE upper(@EmbarqueServicio) = 'C';
DELETE FROM BoletosEmbarcados WHERE ServicioId = @ServicioId;
DELETE FROM ServiciosEmbarcados WHERE ServicioId = @ServicioId;
SELECT 0 AS Error, '' AS Mensaje;
