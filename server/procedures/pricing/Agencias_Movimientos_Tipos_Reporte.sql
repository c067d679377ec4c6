-- Agencias_Movimientos_Tipos_Reporte(@Empresa, @Anulado)
-- The listing of the movement types of a company, active (@Anulado '0') or annulled ('1').
SELECT t.Codigo AS "Codigo::varchar(4)", t.Descripcion AS "Descripcion::varchar(40)",
       CASE t.CtaCte WHEN 1 THEN 'Sí' ELSE 'No' END AS "CtaCte::varchar(2)",
       CASE t.CajaAgencia WHEN 1 THEN 'Sí' ELSE 'No' END AS "CajaAgencia::varchar(2)",
       CASE t.ModificaSaldo WHEN 1 THEN 'Sí' ELSE 'No' END AS "ModificaSaldo::varchar(2)",
       CASE t.IngresosExtraordinarios WHEN 1 THEN 'Sí' ELSE 'No' END AS "IngresosExtraordinarios::varchar(2)",
       CASE t.Suma WHEN 1 THEN 'Suma' ELSE 'Resta' END AS "Tipo::varchar(5)",
       CASE t.Sistema WHEN 1 THEN 'Sí' ELSE '' END AS "Sistema::varchar(2)",
       e.Empresa || ' - ' || e.Nombre AS "Empresa::varchar(60)"
  FROM Agencias_Movimientos_Tipos t JOIN Empresas e ON e.Empresa = t.Empresa
 WHERE t.Empresa = codigo(@Empresa) AND t.Anulado = CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END
 ORDER BY t.Codigo;
