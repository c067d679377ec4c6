-- Fails unless both drivers of a pair (@Leg1 of company @Emp1, and @Leg2 of
-- @Emp2 when @Leg2 is given) are active drivers of their companies.
SELECT 'El legajo ' || coalesce(x.Legajo, '') || ' no es un conductor activo de la empresa ' || coalesce(x.Empresa, '') AS "@raiserror"
  FROM (SELECT @Emp1 AS Empresa, @Leg1 AS Legajo UNION ALL SELECT @Emp2, @Leg2 WHERE @Leg2 IS NOT NULL) x
 WHERE NOT EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = x.Legajo AND p.Empresa = x.Empresa AND p.Activo = 'S'
                      AND p.Funcion = 'Conductor')
 LIMIT 1;
