-- Demo data of the staff-state calendars: the hours-settlement states, the
-- catalogue's flags and one withdrawn state, some compensatory days off of
-- this month, and each company's state templates (weekends off, a 4 x 2
-- rota, a January holiday, and an annulled old rota) over this year and the next.

INSERT INTO PersonalEstadosHomologados (Homologado, Orden) VALUES
    ('No Homologado', 0), ('Trabajado', 1), ('Franco', 2), ('Vacaciones', 3), ('Enfermedad', 4),
    ('Capacitación', 5), ('Licencia', 6);

UPDATE PersonalEstados SET Homologado = CASE Estado
    WHEN 'TR' THEN 'Trabajado' WHEN 'FR' THEN 'Franco' WHEN 'VA' THEN 'Vacaciones'
    WHEN 'EN' THEN 'Enfermedad' WHEN 'CA' THEN 'Capacitación' ELSE 'No Homologado' END;

INSERT INTO PersonalEstados (Estado, Descripcion, Color, PorDefecto, Asignable, Anulado, Homologado) VALUES
    ('LI', 'Licencia gremial', 12648384, 0, 0, 1, 'Licencia');   -- RGB(192, 255, 192)

-- One driver in seven has compensatory days off this month.
INSERT INTO PersonalFrancosCompensatorios (Empresa, Legajo, Anio, Mes, Francos, Usuario, Fecha)
SELECT p.Empresa, p.Legajo, CAST(strftime('%Y', getdate()) AS INT), CAST(strftime('%m', getdate()) AS INT),
       1 + p.Legajo % 3, 'SUPERV', date(getdate(), 'start of month')
FROM Personal p
WHERE p.Activo = 'S' AND p.Funcion = 'Conductor' AND p.Legajo % 7 = 2;

INSERT INTO PersonalEstadosPlantillas (PlantillaId, Empresa, Codigo, Descripcion, AltaUsuario, AltaFecha, Anulado)
SELECT e.n * 10 + t.n, e.Empresa, t.Codigo, t.Descripcion, 'SUPERV', date(getdate(), 'start of year'), t.Anulado
FROM (SELECT 'ZOL' AS Empresa, 1 AS n UNION ALL SELECT 'RPA', 2) e
CROSS JOIN (SELECT 1 AS n, 'FDS1' AS Codigo, 'Francos sábado y domingo' AS Descripcion, 0 AS Anulado
            UNION ALL SELECT 2, '4X2A', 'Rotación 4 x 2', 0
            UNION ALL SELECT 3, 'VENE', 'Vacaciones primera quincena de enero', 0
            UNION ALL SELECT 4, 'ROT1', 'Rotación anterior', 1) t;

-- Every day from the first of this year to the last of the next.
CREATE TEMP TABLE DemoDiasPlantillas AS
WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d
                         WHERE date(getdate(), 'start of year', (n + 1) || ' days') < date(getdate(), 'start of year', '+2 years'))
SELECT date(getdate(), 'start of year', n || ' days') AS Fecha, n FROM d;
INSERT INTO PersonalEstadosPlantillasItems (PlantillaId, Fecha, Estado)
SELECT p.PlantillaId, x.Fecha,
       CASE p.Codigo WHEN 'VENE' THEN 'VA' WHEN 'ROT1' THEN 'FR'
                     WHEN '4X2A' THEN CASE WHEN x.n % 18 = 9 THEN 'CA' ELSE 'FR' END ELSE 'FR' END
FROM PersonalEstadosPlantillas p CROSS JOIN DemoDiasPlantillas x
WHERE (p.Codigo = 'FDS1' AND strftime('%w', x.Fecha) IN ('0', '6'))
   OR (p.Codigo = '4X2A' AND (x.n % 6 IN (4, 5) OR x.n % 18 = 9))
   OR (p.Codigo = 'VENE' AND strftime('%m', x.Fecha) = '01' AND CAST(strftime('%d', x.Fecha) AS INT) <= 15)
   OR (p.Codigo = 'ROT1' AND x.n % 5 = 0);
DROP TABLE DemoDiasPlantillas;
