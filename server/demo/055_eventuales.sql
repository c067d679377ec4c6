-- Released stock of the stocked demo services: two seats each, held for a
-- week and released three days before the departure.
INSERT INTO ServiciosStockHistoria (ServicioId, Agencia, Butaca, OrdenDesde, Usuario, Alta, Baja)
SELECT k.ServicioId, k.Agencia, 30 + n.n, 1, 'SUPERV', datetime(s.Fecha, '-10 days'), datetime(s.Fecha, '-3 days')
  FROM ServiciosStock k JOIN Servicios s ON s.ServicioId = k.ServicioId
 CROSS JOIN (SELECT 1 AS n UNION ALL SELECT 2) n;
