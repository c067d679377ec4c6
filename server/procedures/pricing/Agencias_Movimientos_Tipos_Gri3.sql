-- Agencias_Movimientos_Tipos_Gri3(@Empresa, @Anulado)
-- The movement types of the agencies' current accounts of a company, active
-- (@Anulado '0') or annulled ('1'), with their switches, whether they belong
-- to the system and whether an entry has used them.
SELECT codigo(@Empresa) AS "@E", CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT t.Codigo AS "Codigo::varchar(4)", t.Descripcion AS "Descripcion::varchar(40)",
       CASE t.CtaCte WHEN 1 THEN 'Sí' ELSE 'No' END AS "Cta. Cte.::varchar(2)",
       CASE t.CajaAgencia WHEN 1 THEN 'Sí' ELSE 'No' END AS "Caja Agencia::varchar(2)",
       CASE t.ModificaSaldo WHEN 1 THEN 'Sí' ELSE 'No' END AS "Modifica Saldo::varchar(2)",
       CASE t.IngresosExtraordinarios WHEN 1 THEN 'Sí' ELSE 'No' END AS "Ing. Extraord.::varchar(2)",
       CASE t.Suma WHEN 1 THEN 'Suma' ELSE 'Resta' END AS "Tipo::varchar(5)",
       CAST(t.Anulado AS TEXT) AS "Anulado::varchar(1)", CAST(t.Sistema AS TEXT) AS "Sistema::varchar(1)",
       CASE WHEN EXISTS (SELECT 1 FROM Agencias_CtaCte c WHERE c.Empresa = t.Empresa AND c.Tipo = t.Codigo) THEN '1' ELSE '0' END
           AS "FueUsado::varchar(1)",
       coalesce(strftime('%d/%m/%Y', t.AltaFecha), '') AS "Alta::varchar(10)", t.AltaUsuario AS "Usuario::varchar(20)"
  FROM Agencias_Movimientos_Tipos t
 WHERE t.Empresa = @E AND t.Anulado = @A
 ORDER BY t.Codigo;
