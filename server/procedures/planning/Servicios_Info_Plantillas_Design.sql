-- Servicios_Info_Plantillas_Design(@Empresa, @Codigo)
-- A template's header, then its characteristics (all ticked).
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C";
SELECT p.Empresa AS "Empresa::char(3)", p.Codigo AS "Codigo::varchar(3)", p.Descripcion AS "Descripcion::varchar(40)",
       coalesce(d.Comentario, '') AS "Comentario::varchar(300)"
  FROM Servicios_InfoPlantillas p
  LEFT JOIN Servicios_InfoPlantillasDatos d ON d.Empresa = p.Empresa AND d.Codigo = p.Codigo
 WHERE p.Empresa = @E AND p.Codigo = @C;
SELECT '1' AS "Sel::char(1)", c.Codigo AS "CodigoCaract::int", c.Descripcion AS "Descripcion::varchar(40)",
       c.Comentario AS "Comentario::varchar(300)"
  FROM Servicios_InfoPlantillasCaract pc
  JOIN Servicios_InfoCaracteristicas c ON c.Codigo = pc.Caracteristica
 WHERE pc.Empresa = @E AND pc.Codigo = @C
 ORDER BY c.Codigo;
