-- Servicios_Paises_Transita(@Empresa, @Servicio, @Fecha)
-- The countries a service runs through, in the order it reaches them: its
-- journey's stops, or an off-line trip's origin and destination.
@include passengers/_common/FueraLinea_Clave.sql;
SELECT p.Pais AS "País::varchar(30)", min(p.Orden) AS "Orden::int"
  FROM (SELECT pa.Pais, rp.Orden FROM Servicios s
          JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
          JOIN Paradas pa ON pa.Parada = rp.Parada
         WHERE s.ServicioId = @ServicioId
        UNION ALL
        SELECT pa.Pais, x.Orden FROM ServiciosFueraLinea f
          JOIN (SELECT 1 AS Orden UNION ALL SELECT 2) x
          JOIN Paradas pa ON pa.Parada = CAST(nullif(codigo(CASE x.Orden WHEN 1 THEN f.IdaOrigen ELSE f.IdaDestino END), '') AS INT)
         WHERE f.ServicioId = @ServicioId) p
 GROUP BY p.Pais
 ORDER BY min(p.Orden);
