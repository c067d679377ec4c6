-- Servicios_Info_Plantilla_Caract_Consulta(@Empresa, @Codigo)
-- A template's characteristics as a tree: each characteristic a top-level
-- node (picture "CARACTERISTICA", or "ANULADA" for a cancelled one) with its
-- comment below it. Then the template's description and comment.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C";
SELECT Clave AS "Clave::varchar(20)", ClavePadre AS "ClavePadre::varchar(20)", Texto AS "Texto::varchar(300)",
       Imagen AS "Imagen::varchar(20)"
  FROM (SELECT c.Codigo AS Codigo, 0 AS Nivel, 'C' || c.Codigo AS Clave, '(ROOT)' AS ClavePadre, c.Descripcion AS Texto,
               CASE WHEN c.Anulado = 1 THEN 'ANULADA' ELSE 'CARACTERISTICA' END AS Imagen
          FROM Servicios_InfoPlantillasCaract pc JOIN Servicios_InfoCaracteristicas c ON c.Codigo = pc.Caracteristica
         WHERE pc.Empresa = @E AND pc.Codigo = @C
        UNION ALL
        SELECT c.Codigo, 1, 'C' || c.Codigo || 'D', 'C' || c.Codigo, c.Comentario, ''
          FROM Servicios_InfoPlantillasCaract pc JOIN Servicios_InfoCaracteristicas c ON c.Codigo = pc.Caracteristica
         WHERE pc.Empresa = @E AND pc.Codigo = @C)
 ORDER BY Codigo, Nivel;
SELECT p.Descripcion AS "Descripcion::varchar(40)", coalesce(d.Comentario, '') AS "Comentario::varchar(300)"
  FROM Servicios_InfoPlantillas p
  LEFT JOIN Servicios_InfoPlantillasDatos d ON d.Empresa = p.Empresa AND d.Codigo = p.Codigo
 WHERE p.Empresa = @E AND p.Codigo = @C;
