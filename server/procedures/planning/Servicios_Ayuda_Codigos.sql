-- Servicios_Ayuda_Codigos(@Empresa)
-- The model codes a company already uses, annulled ones included, for the
-- help list of the model editor.
SELECT codigo(@Empresa) AS "@E";
SELECT m.Modelo AS "Codigo", m.Hora AS "Hora", m.Descripcion AS "Descripcion",
       CASE WHEN m.Anulado = 1 THEN 'Anulado' WHEN m.Estado = 'AC' THEN 'Activo' ELSE 'Inactivo' END AS "Estado"
  FROM Modelos m
 WHERE m.Empresa = @E
 ORDER BY m.Modelo;
