-- Departures 1005 and 2001 from tomorrow to three days ahead change their
-- second driver from the fourth stage on, so they carry staff by sections.
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT s.ServicioId, rp.Orden, 'C2', p.Empresa, p.Legajo
FROM Servicios s
JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
 AND rp.Orden < (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
JOIN Personal p ON p.Empresa = s.Empresa AND p.Funcion = 'Conductor'
 AND p.Legajo = (SELECT max(q.Legajo) - CASE WHEN rp.Orden >= 4 THEN 10 ELSE 0 END
                        - CAST(julianday(date(s.Fecha)) - julianday(date(getdate())) AS INT)
                   FROM Personal q WHERE q.Empresa = s.Empresa AND q.Funcion = 'Conductor')
WHERE s.Servicio IN ('1005', '2001') AND s.Refuerzo = 0 AND s.Chofer1 IS NOT NULL
  AND date(s.Fecha) BETWEEN date(getdate(), '+1 day') AND date(getdate(), '+3 days');
