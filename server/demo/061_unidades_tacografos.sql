-- The tachographs of the demo buses: a make for each, and a last card change
-- by a driver of the bus's company for one bus in three.
CREATE TEMP TABLE DemoConductores AS
SELECT Empresa, Legajo, ROW_NUMBER() OVER (PARTITION BY Empresa ORDER BY Legajo) AS Orden
  FROM Personal WHERE Funcion = 'Conductor';

INSERT INTO UnidadesTacografos (Empresa, Chasis, Marca, Usuario, Fecha, EmpresaLegajo, Legajo)
SELECT i.Empresa, i.Chasis,
       CASE i.Interno % 4 WHEN 0 THEN 'VDO' WHEN 1 THEN 'Stoneridge' WHEN 2 THEN 'Kienzle' ELSE 'Actia' END,
       CASE WHEN i.Interno % 3 = 0 THEN 'SUPERV' ELSE '' END,
       CASE WHEN i.Interno % 3 = 0 THEN min(datetime(date(getdate()), '-' || (i.Interno % 200) || ' days', '+10 hours'),
                                            datetime(getdate(), '-' || (10 + i.Interno % 50) || ' minutes')) END,
       CASE WHEN i.Interno % 3 = 0 THEN i.Empresa ELSE '' END,
       CASE WHEN i.Interno % 3 = 0 THEN c.Legajo END
  FROM Internos i
  LEFT JOIN DemoConductores c ON c.Empresa = i.Empresa AND c.Orden = 1 + i.Interno % 20;
DROP TABLE DemoConductores;
