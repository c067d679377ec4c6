-- Servicios_Vincular_ValidaExiste(@Empresa, @Servicio, @Fecha)
-- The pre-link a service belongs to: service A (the pair's earlier
-- departure) and service B, both of the company Empresa1, with their
-- departures as the board shows them, A's seat map, the stop of A from which
-- the link applies (A's first stop) and the departure order numbers. No row
-- when the service is in no pre-link or link.
SELECT ServicioId AS "@ServicioId", VinculadoId AS "@VinculadoId" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha)
   AND VinculacionEstado IN ('P', 'V');
WITH Par AS (
    SELECT s.* FROM Servicios s WHERE s.ServicioId IN (@ServicioId, @VinculadoId)
), A AS (
    SELECT * FROM Par ORDER BY Fecha, Servicio LIMIT 1
), B AS (
    SELECT * FROM Par WHERE ServicioId <> (SELECT ServicioId FROM A)
)
SELECT '1' AS "ExisteEnPreVinculacion::char(1)",
       a.Empresa AS "Empresa1::varchar(3)",
       a.Servicio AS "Servicio1::varchar(4)",
       strftime('%d/%m/%Y %H:%M', a.Fecha) AS "Servicio1Fecha::varchar(16)",
       CASE WHEN a.Distribucion IS NULL THEN '' ELSE printf('%d', a.Distribucion) END AS "Distribucion1::varchar(6)",
       coalesce((SELECT printf('%d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = a.Recorrido
                  ORDER BY rp.Orden LIMIT 1), '') AS "Servicio1ParadaDesde::varchar(6)",
       b.Servicio AS "Servicio2::varchar(4)",
       strftime('%d/%m/%Y %H:%M', b.Fecha) AS "Servicio2Fecha::varchar(16)",
       CASE WHEN a.NroOrdenSalida IS NULL THEN '' ELSE printf('%d', a.NroOrdenSalida) END AS "Servicio1NroOrden::varchar(6)",
       CASE WHEN b.NroOrdenSalida IS NULL THEN '' ELSE printf('%d', b.NroOrdenSalida) END AS "Servicio2NroOrden::varchar(6)"
  FROM A a JOIN B b
 WHERE @ServicioId IS NOT NULL AND @VinculadoId IS NOT NULL;
