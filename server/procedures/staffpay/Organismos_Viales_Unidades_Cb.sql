-- Organismos_Viales_Unidades_Cb()
-- The road authorities in force whose cards the buses carry.
SELECT Codigo AS "Codigo::char(6)", Descripcion
  FROM OrganismosViales
 WHERE Anulado = '0' AND TipoAsignacion = 'U'
 ORDER BY Codigo;
