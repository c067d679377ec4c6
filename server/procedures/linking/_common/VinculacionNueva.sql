-- The two services of a new pre-link: reads @Empresa, @Servicio1, @Fecha1,
-- @Servicio2, @Fecha2 (departures as the client writes them); sets @E, @S1,
-- @S2. Refuses 1 and 2 when a service does not exist, 3 when they are one,
-- 4 when either is pre-linked or linked already, 5 when their seat maps
-- differ.
@include linking/_common/ParServicios.sql;
SELECT 3 AS "@refuse", 'Un servicio no puede vincularse consigo mismo' AS "@message" WHERE @S1 = @S2;
SELECT 4 AS "@refuse", 'El servicio ' || trim(s.Servicio) || ' ya se encuentra Pre-Vinculado o Vinculado' AS "@message"
  FROM Servicios s
 WHERE s.ServicioId IN (@S1, @S2)
   AND (s.VinculacionEstado <> '' OR EXISTS (SELECT 1 FROM ServiciosVinculaciones v
                                              WHERE s.ServicioId IN (v.Servicio1Id, v.Servicio2Id)))
 ORDER BY s.ServicioId <> @S1
 LIMIT 1;
SELECT 5 AS "@refuse", 'Los servicios no utilizan el mismo plano de micro' AS "@message"
 WHERE (SELECT Distribucion FROM Servicios WHERE ServicioId = @S1) IS NOT (SELECT Distribucion FROM Servicios WHERE ServicioId = @S2);
