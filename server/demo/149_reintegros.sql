-- Expense parameters of both companies (Zolm Bus with three versions, the
-- last in force), what each reimbursement template pays, staff paid per
-- service, and trip vouchers in every state for the services whose vouchers
-- are issued, some with amounts still to be accounted for.

INSERT INTO ReintegrosParametros (Empresa, Item, ValorDesayuno, ValorAlmuerzo, ValorMerienda, ValorCena,
    CobraDesayuno, CobraAlmuerzo, CobraMerienda, CobraCena, NoCobraDesayuno, NoCobraAlmuerzo, NoCobraMerienda, NoCobraCena,
    CamaDesde1, CamaHasta1, CamaValor1, CamaDesde2, CamaHasta2, CamaValor2, CamaDesde3, CamaValor3,
    CamaAdicional, CamaAdicionalDesde, CamaAdicionalHasta, CamaAdicionalValor, ValorCama,
    BloqueaDesayuno, BloqueaAlmuerzo, BloqueaMerienda, BloqueaCena, BloqueaCama, ModoCalculo, OtrosGastos,
    Reimpresion, MasdeunReintegro, ImpresionMuestraLista, AltaFecha, AltaUsuario) VALUES
  ('ZOL', 1, 900, 2800, 900, 2800, '08:00', '12:30', '17:00', '21:00', '09:00', '13:30', '18:00', '22:00',
   2, 8, 2000, 8, 16, 4000, 16, 8000, '0', '00:00', '00:00', 0, 6000,
   '0', '0', '0', '0', '0', 'H', 'N', '0', '0', '0', datetime(date(getdate()), '-400 days', '+10 hours'), 'SUPERV'),
  ('ZOL', 2, 1200, 3600, 1200, 3600, '08:00', '12:30', '17:00', '21:00', '09:00', '13:30', '18:00', '22:00',
   2, 8, 2500, 8, 16, 5000, 16, 10000, '0', '00:00', '00:00', 0, 7500,
   '0', '0', '0', '0', '1', 'H', 'R', '1', '0', '0', datetime(date(getdate()), '-200 days', '+11 hours'), 'SUPERV'),
  ('ZOL', 3, 1500, 4500, 1500, 4500, '08:00', '12:30', '17:00', '21:00', '09:00', '13:30', '18:00', '22:00',
   2, 8, 3000, 8, 16, 6000, 16, 12000, '1', '06:00', '22:00', 5000, 8000,
   '0', '0', '0', '0', '0', 'H', 'R', '1', '0', '1', datetime(date(getdate()), '-30 days', '+9 hours'), 'SUPERV'),
  ('RPA', 1, 1300, 4000, 1300, 4000, '07:30', '12:00', '16:30', '20:30', '08:30', '13:00', '17:30', '21:30',
   3, 9, 2800, 9, 18, 5600, 18, 11000, '0', '00:00', '00:00', 0, 7000,
   '0', '0', '0', '0', '0', 'S', 'N', '0', '1', '0', datetime(date(getdate()), '-90 days', '+10 hours'), 'SUPERV');

INSERT INTO ReintegrosOpciones (Empresa, OtrosARendirOpcional, Compensacion) VALUES ('ZOL', '1', '1'), ('RPA', '0', '0');

UPDATE Reintegros_Plantillas SET DesayunoCant = 1, AlmuerzoCant = 1, CenaCant = 1, MontoFijo = 500,
       Observaciones = 'Servicios diurnos de hasta 14 horas' WHERE Empresa = 'ZOL' AND Codigo = 'LD';
UPDATE Reintegros_Plantillas SET DesayunoCant = 1, CenaCant = 1, CamaCant = 1, MontoFijo = 800,
       Observaciones = 'Servicios que salen de noche' WHERE Empresa = 'ZOL' AND Codigo = 'NOC';
UPDATE Reintegros_Plantillas SET DesayunoCant = 2, AlmuerzoCant = 2, MeriendaCant = 1, CenaCant = 2, CamaCant = 1,
       MontoFijo = 2500, Observaciones = 'Incluye gastos de frontera' WHERE Empresa = 'ZOL' AND Codigo = 'INT';
UPDATE Reintegros_Plantillas SET AlmuerzoCant = 1, CenaCant = 1, MontoFijo = 300 WHERE Empresa = 'RPA' AND Codigo = 'SUR';
UPDATE Reintegros_Plantillas SET AlmuerzoCant = 1, MeriendaCant = 1, MontoFijo = 200 WHERE Empresa = 'RPA' AND Codigo = 'COS';
INSERT INTO Reintegros_Plantillas (Empresa, Codigo, Descripcion, Observaciones, DesayunoCant, AlmuerzoCant, CenaCant, MontoFijo, Anulada)
VALUES ('ZOL', 'VER', 'Temporada de verano 2024', 'Reemplazada por LD', 1, 1, 1, 400, '1');

-- Auxiliaries of Rápido Pampeano on a fixed amount per service.
UPDATE Personal SET CobraServicio = '1', CobraServicioImporte = 9500 WHERE Empresa = 'RPA' AND Funcion = 'Auxiliar';

-- A voucher for each one the board counts, as the assignment window issues
-- it for the person's own section of the service under the parameters in
-- force when it was issued: per-service pay for those paid so; else the
-- section's template where the company works by templates and the service
-- has one; else the meals by timetable (a lone section waits for nothing, so
-- no bed). Some carry tolls, to be accounted for where the company lets the
-- clerk say so or its parameters do. A voucher that would earn nothing is
-- refused by the window, so there is none: its service keeps no mark of it.
-- Printed on printed services, otherwise issued, paid or annulled by its number.
CREATE TEMP TABLE DemoVales AS
SELECT v.ValeId, s.Empresa, v.ServicioId, coalesce(v.Empresa, s.Empresa) AS EmpresaLegajo, v.Legajo, v.Alta,
       ps.Fecha AS Salida, ps.Llegada, s.PlantillaReintegros AS Plantilla, s.Reintegros AS Marca,
       coalesce((SELECT max(g.Item) FROM ReintegrosParametros g WHERE g.Empresa = s.Empresa AND g.AltaFecha <= v.Alta),
                (SELECT min(g.Item) FROM ReintegrosParametros g WHERE g.Empresa = s.Empresa)) AS Item,
       p.CobraServicio = '1' AS PorServicio, coalesce(p.CobraServicioImporte, 0) AS ServicioUni,
       CASE WHEN v.ValeId % 5 = 3 THEN 2500 ELSE 0 END AS Otros
  FROM ServiciosReintegrosVales v
  JOIN Servicios s ON s.ServicioId = v.ServicioId
  JOIN PersonalServicios ps ON ps.ServicioId = v.ServicioId AND ps.Legajo = v.Legajo
  JOIN Personal p ON p.Legajo = v.Legajo;
-- Each meal's limits of every version, breakfast (0) to dinner (3), and the bed (4).
CREATE TEMP TABLE DemoItemsParametros AS
SELECT Empresa, Item, 0 AS k, ValorDesayuno AS Valor, CobraDesayuno AS Cobra, NoCobraDesayuno AS NoCobra, BloqueaDesayuno AS Bloquea
  FROM ReintegrosParametros
UNION ALL SELECT Empresa, Item, 1, ValorAlmuerzo, CobraAlmuerzo, NoCobraAlmuerzo, BloqueaAlmuerzo FROM ReintegrosParametros
UNION ALL SELECT Empresa, Item, 2, ValorMerienda, CobraMerienda, NoCobraMerienda, BloqueaMerienda FROM ReintegrosParametros
UNION ALL SELECT Empresa, Item, 3, ValorCena, CobraCena, NoCobraCena, BloqueaCena FROM ReintegrosParametros
UNION ALL SELECT Empresa, Item, 4, ValorCama, NULL, NULL, BloqueaCama FROM ReintegrosParametros;
-- By timetable each meal counts the full days between the ends, plus, on a
-- same-day trip, one when leaving before its "cobra" hour and coming back at
-- or after its "no cobra" hour; over several days, one for leaving before
-- the first and one for coming back after the second. The times worked go
-- in DemoHorarios (a key, the company, the parameter version, the ends),
-- each voucher's items in DemoItemsVale, which DemoValesCalculados lays out
-- with the authorised and unauthorised totals; the guard vouchers
-- (150_cierre_guardias.sql) use them too and drop them.
CREATE TEMP TABLE DemoHorarios (Clave INTEGER PRIMARY KEY, Empresa TEXT, Item INT, Salida DATETIME, Llegada DATETIME);
CREATE TEMP VIEW DemoComidasPorHorario AS
SELECT h.Clave, i.k, i.Valor, i.Bloquea = '1' AS Bloqueado,
       CASE WHEN i.k = 4 THEN 0
            ELSE max(0, CAST(julianday(date(h.Llegada)) - julianday(date(h.Salida)) AS INT) - 1)
                 + CASE WHEN date(h.Salida) = date(h.Llegada)
                        THEN strftime('%H:%M', h.Salida) < strftime('%H:%M', i.Cobra)
                             AND strftime('%H:%M', h.Llegada) >= strftime('%H:%M', i.NoCobra)
                        ELSE (strftime('%H:%M', h.Salida) < strftime('%H:%M', i.Cobra))
                             + (strftime('%H:%M', i.NoCobra) < strftime('%H:%M', h.Llegada)) END END AS Cant
  FROM DemoHorarios h JOIN DemoItemsParametros i ON i.Empresa = h.Empresa AND i.Item = h.Item;
CREATE TEMP TABLE DemoItemsVale (Clave INT, k INT, Cant INT, Imp MONEY, Bloqueado INT, PRIMARY KEY (Clave, k));
CREATE TEMP VIEW DemoValesCalculados AS
SELECT Clave,
       max(CASE WHEN k = 0 THEN Cant END) AS C0, max(CASE WHEN k = 0 THEN Imp END) AS I0,
       max(CASE WHEN k = 1 THEN Cant END) AS C1, max(CASE WHEN k = 1 THEN Imp END) AS I1,
       max(CASE WHEN k = 2 THEN Cant END) AS C2, max(CASE WHEN k = 2 THEN Imp END) AS I2,
       max(CASE WHEN k = 3 THEN Cant END) AS C3, max(CASE WHEN k = 3 THEN Imp END) AS I3,
       max(CASE WHEN k = 4 THEN Cant END) AS C4, max(CASE WHEN k = 4 THEN Imp END) AS I4,
       max(CASE WHEN k = 0 THEN Bloqueado END) AS B0, max(CASE WHEN k = 1 THEN Bloqueado END) AS B1,
       max(CASE WHEN k = 2 THEN Bloqueado END) AS B2, max(CASE WHEN k = 3 THEN Bloqueado END) AS B3,
       max(CASE WHEN k = 4 THEN Bloqueado END) AS B4,
       sum(CASE WHEN Bloqueado THEN 0 ELSE Imp END) AS Autorizado, sum(CASE WHEN Bloqueado THEN Imp ELSE 0 END) AS NoAutorizado
  FROM DemoItemsVale GROUP BY Clave;
INSERT INTO DemoHorarios (Clave, Empresa, Item, Salida, Llegada) SELECT ValeId, Empresa, Item, Salida, Llegada FROM DemoVales;
INSERT INTO DemoItemsVale (Clave, k, Cant, Imp, Bloqueado)
SELECT ValeId, k, Cant, Cant * Valor, Bloqueado FROM (
SELECT d.ValeId, c.k, c.Valor, c.Bloqueado,
       CASE WHEN d.PorServicio THEN 0
            WHEN g.ModoCalculo = 'S' AND t.Codigo IS NOT NULL
            THEN CASE c.k WHEN 0 THEN t.DesayunoCant WHEN 1 THEN t.AlmuerzoCant WHEN 2 THEN t.MeriendaCant
                          WHEN 3 THEN t.CenaCant ELSE t.CamaCant END
            ELSE c.Cant END AS Cant
  FROM DemoVales d
  JOIN ReintegrosParametros g ON g.Empresa = d.Empresa AND g.Item = d.Item
  JOIN DemoComidasPorHorario c ON c.Clave = d.ValeId
  LEFT JOIN Reintegros_Plantillas t ON t.Empresa = d.Empresa AND t.Codigo = d.Plantilla AND d.Plantilla <> '');
CREATE TEMP TABLE DemoValesTotales AS
SELECT d.ValeId,
       CASE WHEN g.ModoCalculo = 'S' AND t.Codigo IS NOT NULL THEN 'S' ELSE 'H' END AS Modo,
       CASE WHEN NOT d.PorServicio AND g.ModoCalculo = 'S' AND t.Codigo IS NOT NULL THEN t.MontoFijo ELSE 0 END AS MontoFijo,
       CASE WHEN d.PorServicio THEN 1 ELSE 0 END AS ServicioCant,
       CASE WHEN d.PorServicio THEN d.ServicioUni ELSE 0 END AS ServicioUni,
       CASE WHEN d.Otros > 0 AND (coalesce(o.OtrosARendirOpcional, '1') = '1' OR g.OtrosGastos = 'R') THEN '1' ELSE '0' END
           AS OtrosARendir
  FROM DemoVales d
  JOIN ReintegrosParametros g ON g.Empresa = d.Empresa AND g.Item = d.Item
  LEFT JOIN ReintegrosOpciones o ON o.Empresa = d.Empresa
  LEFT JOIN Reintegros_Plantillas t ON t.Empresa = d.Empresa AND t.Codigo = d.Plantilla AND d.Plantilla <> '';
INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,
    DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp, CamaCant, CamaImp,
    BloqueoDesayuno, BloqueoAlmuerzo, BloqueoMerienda, BloqueoCena, BloqueoCama, ModoCalculo, MontoFijoPlantilla,
    CobraServicio, ServicioCant, ServicioUni, ServicioImp, OtrosDesc, OtrosImp, OtrosARendir,
    TotalAutorizado, TotalNoAutorizado, Total, ARendir, Rendido, Estado, AltaFecha, AltaUsuario)
SELECT x.Empresa, x.ValeId, x.ServicioId, x.EmpresaLegajo, x.Legajo, x.Item,
       x.C0, x.I0, x.C1, x.I1, x.C2, x.I2, x.C3, x.I3, x.C4, x.I4,
       x.B0, x.B1, x.B2, x.B3, x.B4, x.Modo, x.MontoFijo,
       CASE WHEN x.PorServicio THEN '1' ELSE '0' END, x.ServicioCant, x.ServicioUni, x.ServicioCant * x.ServicioUni,
       CASE WHEN x.Otros > 0 THEN 'Peajes y combustible' ELSE '' END, x.Otros, x.OtrosARendir,
       x.Autorizado, x.NoAutorizado, x.Autorizado + x.NoAutorizado,
       CASE WHEN x.OtrosARendir = '1' THEN x.Otros ELSE 0 END,
       CASE WHEN x.OtrosARendir = '1' AND x.ValeId % 10 = 3 AND x.Marca <> 'I' THEN 1000 ELSE 0 END,
       CASE WHEN x.Marca = 'I' THEN 'I' WHEN x.ValeId % 5 = 3 THEN 'P' WHEN x.ValeId % 5 = 4 THEN 'A' ELSE 'E' END,
       x.Alta, 'SUPERV'
  FROM (SELECT d.*, t.Modo, t.MontoFijo, t.ServicioCant, t.ServicioUni, t.OtrosARendir,
               c.C0, c.I0, c.C1, c.I1, c.C2, c.I2, c.C3, c.I3, c.C4, c.I4, c.B0, c.B1, c.B2, c.B3, c.B4,
               d.Otros + t.MontoFijo + t.ServicioCant * t.ServicioUni + c.Autorizado AS Autorizado, c.NoAutorizado
          FROM DemoVales d JOIN DemoValesTotales t ON t.ValeId = d.ValeId JOIN DemoValesCalculados c ON c.Clave = d.ValeId) x
 WHERE x.Autorizado + x.NoAutorizado > 0;
INSERT INTO PersonalReintegrosItems (Empresa, Numero, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Salida, Llegada, Plantilla)
SELECT r.Empresa, r.Numero, 1, s.Empresa, s.Servicio, s.Fecha, '1', '1', d.Salida, d.Llegada, s.PlantillaReintegros
  FROM PersonalReintegros r JOIN Servicios s ON s.ServicioId = r.ServicioId JOIN DemoVales d ON d.ValeId = r.Numero;
-- What the board counts of each voucher is its total; a person without one
-- has no mark on the service, and a service without any none of its own.
DELETE FROM ServiciosReintegrosVales
 WHERE ValeId IN (SELECT ValeId FROM DemoVales) AND ValeId NOT IN (SELECT Numero FROM PersonalReintegros);
UPDATE ServiciosReintegrosVales SET Importe = (SELECT r.Total FROM PersonalReintegros r WHERE r.Numero = ServiciosReintegrosVales.ValeId
                                                   AND r.ServicioId = ServiciosReintegrosVales.ServicioId AND r.Tipo = 'VI')
 WHERE ValeId IN (SELECT Numero FROM PersonalReintegros);
UPDATE Servicios
   SET Chofer1Reintegro = CASE WHEN EXISTS (SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ServicioId = Servicios.ServicioId
                                               AND v.Legajo = Servicios.Chofer1) THEN Chofer1Reintegro ELSE '' END,
       Chofer2Reintegro = CASE WHEN EXISTS (SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ServicioId = Servicios.ServicioId
                                               AND v.Legajo = Servicios.Chofer2) THEN Chofer2Reintegro ELSE '' END,
       Azafata1Reintegro = CASE WHEN EXISTS (SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ServicioId = Servicios.ServicioId
                                                AND v.Legajo = Servicios.Azafata) THEN Azafata1Reintegro ELSE '' END,
       Reintegros = CASE WHEN EXISTS (SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ServicioId = Servicios.ServicioId)
                         THEN Reintegros WHEN PlantillaReintegros <> '' THEN 'P' ELSE '' END
 WHERE ServicioId IN (SELECT ServicioId FROM DemoVales);
DROP TABLE DemoValesTotales;
DROP TABLE DemoVales;
DELETE FROM DemoItemsVale;
DELETE FROM DemoHorarios;
