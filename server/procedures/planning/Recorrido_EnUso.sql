-- Recorrido_EnUso(@Empresa, @Recorrido)
-- First: 1 when a dated service runs the journey, else 0. Then the models
-- that use it.
SELECT codigo(@Recorrido) AS "@C";
SELECT CASE WHEN EXISTS (SELECT 1 FROM Servicios WHERE @C <> '' AND Recorrido = CAST(@C AS INT)) THEN 1 ELSE 0 END
       AS "EnUso::int";
SELECT m.Empresa AS "Empresa::char(3)", m.Modelo AS "Modelo::char(4)", m.Hora AS "Hora::varchar(5)",
       m.Descripcion AS "Descripcion", CASE WHEN m.Anulado = 1 THEN 'S' ELSE 'N' END AS "Anulado::char(1)"
  FROM Modelos m
 WHERE @C <> '' AND m.Recorrido = CAST(@C AS INT)
 ORDER BY m.Empresa, m.Modelo;
