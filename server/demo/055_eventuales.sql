-- Released stock of the stocked demo services: two seats each, held for a
-- week and released three days before the departure (the departures still
-- further ahead held them two days ago and released them yesterday).
INSERT INTO ServiciosStockHistoria (ServicioId, Agencia, Butaca, OrdenDesde, Usuario, Alta, Baja)
SELECT k.ServicioId, k.Agencia, 30 + n.n, 1, 'SUPERV', min(datetime(s.Fecha, '-10 days'), datetime(getdate(), '-2 days')),
       min(datetime(s.Fecha, '-3 days'), datetime(getdate(), '-1 days'))
  FROM ServiciosStock k JOIN Servicios s ON s.ServicioId = k.ServicioId
 CROSS JOIN (SELECT 1 AS n UNION ALL SELECT 2) n;

-- Some services with a restriction and some agencies restricted.
INSERT INTO ServiciosRestriccion (ServicioId, Porcentaje, Usuario, Fecha)
SELECT ServicioId, 20, 'SUPERV', min(datetime(Fecha, '-5 days'), datetime(getdate(), 'start of day', '-1 day', '+10 hours')) FROM Servicios
 WHERE Estado = 'AC' AND Servicio IN ('1001', '2005', '9001') AND ServicioId % 3 = 0;
INSERT INTO AgenciasRestriccion (Empresa, Agencia, Restringir, Usuario, Fecha)
SELECT Empresa, Agencia, 1, 'SUPERV', '2026-01-05 10:00:00' FROM Agencias
 WHERE Empresa IS NOT NULL AND EsTrafico = 'N' AND rowid % 4 = 0;
