-- The tachographs of the demo buses: a make for each, and a last card change
-- by a driver of the bus's company for one bus in three.
INSERT INTO UnidadesTacografos (Empresa, Chasis, Marca, Usuario, Fecha, EmpresaLegajo, Legajo)
SELECT i.Empresa, i.Chasis,
       CASE i.Interno % 4 WHEN 0 THEN 'VDO' WHEN 1 THEN 'Stoneridge' WHEN 2 THEN 'Kienzle' ELSE 'Actia' END,
       CASE WHEN i.Interno % 3 = 0 THEN 'SUPERV' ELSE '' END,
       CASE WHEN i.Interno % 3 = 0 THEN datetime(date('now'), '-' || (i.Interno % 200) || ' days', '+10 hours') END,
       CASE WHEN i.Interno % 3 = 0 THEN i.Empresa ELSE '' END,
       CASE WHEN i.Interno % 3 = 0
            THEN (SELECT p.Legajo FROM Personal p WHERE p.Empresa = i.Empresa AND p.Funcion = 'Conductor'
                   ORDER BY (p.Legajo * 7 + i.Interno) % 97, p.Legajo LIMIT 1) END
  FROM Internos i;
