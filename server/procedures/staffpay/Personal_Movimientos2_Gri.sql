-- Personal_Movimientos2_Gri(@Empresa, @Anulados)
-- The movement types of a company's staff accounts: the active ones, or the
-- annulled ones with @Anulados "1".
SELECT Codigo AS "Codigo::char(2)", Descripcion, Suma, Sistema, AltaUsuario,
       strftime('%d/%m/%Y', AltaFecha) AS "AltaFecha::varchar(10)"
  FROM Personal_Movimientos
 WHERE Empresa = codigo(@Empresa)
   AND Anulado = CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN '1' ELSE '0' END
 ORDER BY Codigo;
