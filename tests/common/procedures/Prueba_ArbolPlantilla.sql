-- Prueba_ArbolPlantilla(@Empresa, @Codigo)
-- A template tree as a server might send it: keys in either case, the root
-- marker in lower case, a row without text and a child of it, then two
-- title rows.
SELECT 'a1' AS Clave, '(root)' AS ClavePadre, 'Primera' AS Texto, 'CARACTERISTICA' AS Imagen
UNION ALL SELECT 'A1B', 'A1', 'Hija de la primera', 'CARACTERISTICA'
UNION ALL SELECT 'VACIA', '(ROOT)', '  ', 'CARACTERISTICA'
UNION ALL SELECT 'V1', 'vacia', 'Hija de una sin texto', ''
UNION ALL SELECT 'B2', '(ROOT)', 'Segunda', 'ANULADA'
UNION ALL SELECT 'b2c', 'b2', 'Hija de la segunda', '';
SELECT 'Plantilla de prueba' AS Descripcion, ' Su comentario ' AS Comentario
UNION ALL SELECT 'Otra', 'Otro';
