-- The board's service operations: vouchers already issued for the crews of
-- the services run up to today (two hours before they leave, or in the last
-- hour for those still to leave), staff on stretches of a few services (crews
-- of four or five), the editor generation of the off-line services (about
-- half of them new-format) and the start of ZOL's empty outbound runs from
-- Retiro (RPA has none, so its runs start at the service's last stop).

INSERT INTO VaciosIdaOrigenes (Empresa, Agencia, Parada) VALUES ('ZOL', 'RET001', 101);

INSERT INTO ServiciosReintegrosVales (ServicioId, Empresa, Legajo, Importe, Alta)
SELECT s.ServicioId, r.Empresa, r.Legajo, r.Importe,
       min(datetime(s.Fecha, '-2 hours'), datetime(getdate(), '-' || (20 + s.ServicioId % 40) || ' minutes'))
FROM Servicios s
JOIN (SELECT ServicioId, EmpresaChofer1 AS Empresa, Chofer1 AS Legajo, 18500 AS Importe FROM Servicios WHERE Chofer1 IS NOT NULL
      UNION ALL SELECT ServicioId, EmpresaChofer2, Chofer2, 18500 FROM Servicios WHERE Chofer2 IS NOT NULL
      UNION ALL SELECT ServicioId, EmpresaAzafata, Azafata, 12300 FROM Servicios WHERE Azafata IS NOT NULL) r
  ON r.ServicioId = s.ServicioId
WHERE s.Reintegros IN ('E', 'I');

INSERT INTO ServiciosFueraLineaFormatos (ServicioId, FormatoNuevo)
SELECT ServicioId, '1' FROM Servicios
WHERE Estado IN ('FL', 'SE') AND Recorrido IS NULL AND CAST(substr(Servicio, 2, 3) AS INT) % 4 IN (0, 1);
