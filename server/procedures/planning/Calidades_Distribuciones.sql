-- Calidades_Distribuciones(@Empresa, @Distribucion, @Calidad = '')
-- The qualities a seat map carries of its own, joined by "/", when it has
-- seats of more than one class; empty when it has one class or none (the
-- model then takes a quality). Company and seat map come as codes or as
-- combo texts. Always one row.
SELECT codigo(@Empresa) AS "@E",
       codigo(@Distribucion) AS "@Codigo";
SELECT CASE WHEN count(*) > 1 THEN group_concat(trim(Calidad), '/') ELSE '' END AS "Calidades::varchar(40)"
  FROM (SELECT Calidad FROM DistribucionesCalidades
         WHERE Empresa = @E AND @Codigo <> '' AND Distribucion = CAST(@Codigo AS INT)
         ORDER BY Orden);
