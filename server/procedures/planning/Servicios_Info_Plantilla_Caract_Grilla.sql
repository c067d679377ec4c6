-- Servicios_Info_Plantilla_Caract_Grilla(@Empresa, @Codigo)
-- Every active characteristic (and any cancelled one the template holds),
-- ticked when the template holds it.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C";
SELECT CASE WHEN pc.Caracteristica IS NULL THEN '0' ELSE '1' END AS "Sel::char(1)", c.Codigo AS "CodigoCaract::int",
       c.Descripcion AS "Descripcion::varchar(40)", c.Comentario AS "Comentario::varchar(300)"
  FROM Servicios_InfoCaracteristicas c
  LEFT JOIN Servicios_InfoPlantillasCaract pc ON pc.Empresa = @E AND pc.Codigo = @C AND pc.Caracteristica = c.Codigo
 WHERE c.Anulado = 0 OR pc.Caracteristica IS NOT NULL
 ORDER BY c.Codigo;
