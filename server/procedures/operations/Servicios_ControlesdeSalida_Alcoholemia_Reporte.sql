-- Servicios_ControlesdeSalida_Alcoholemia_Reporte(@ServicioID, @Usuario)
-- The alcohol-test form in force of a departure: one line per driver, for
-- the result and the signature written on the paper.
SELECT f.AlcoholemiaId AS FormularioID, s.Empresa, s.Servicio, strftime('%d/%m/%Y %H:%M', s.Fecha) AS Salida,
       v.Origen || ' - ' || v.Destino AS Recorrido, trim(v.IntEmpresa || ' ' || v.IntNro) AS Unidad,
       c.Orden AS Conductor, p.Legajo, p.Apellido || ', ' || p.Nombres AS Nombre, p.Documento,
       '' AS Resultado, '' AS Firma
  FROM Servicios_ControlesdeSalida_Alcoholemia f
  JOIN Servicios s ON s.ServicioId = f.ServicioId
  JOIN ControlesSalida_Salidas v ON v.ServicioId = f.ServicioId
  JOIN (SELECT 1 AS Orden UNION ALL SELECT 2) c
  JOIN Personal p ON p.Legajo = CASE c.Orden WHEN 1 THEN f.Conductor1 ELSE f.Conductor2 END
 WHERE f.ServicioId = CAST(trim(coalesce(@ServicioID, '')) AS INT) AND f.Anulado = 0
 ORDER BY c.Orden;
