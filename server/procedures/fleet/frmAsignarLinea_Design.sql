-- frmAsignarLinea_Design(@Empresa, @Chasis)
-- The line a bus (company combo text and chassis) runs on, then the
-- company's lines. No bus: no rows in either.
SELECT codigo(@Empresa)
           AS "@Codigo";
SELECT coalesce(l.Linea || ' ' || l.Descripcion, '') AS "LineaActual::varchar(60)"
  FROM Internos i
  LEFT JOIN Lineas l ON l.Empresa = i.Empresa AND l.Linea = i.Linea
 WHERE i.Empresa = @Codigo AND i.Chasis = trim(coalesce(@Chasis, ''));
SELECT l.Linea || ' ' || l.Descripcion AS "Linea::varchar(60)"
  FROM Lineas l
 WHERE l.Empresa = @Codigo
   AND EXISTS (SELECT 1 FROM Internos WHERE Empresa = @Codigo AND Chasis = trim(coalesce(@Chasis, '')))
 ORDER BY l.Linea;
