-- Servicios_Lineas_Gri(@Empresa, @Anulados)
-- The lines of a company (a combo text): those in use, or with @Anulados
-- '1' the annulled ones; who added and last changed each.
SELECT l.Linea AS "Codigo::char(4)", l.Descripcion AS "Descripcion::varchar(30)",
       l.AltaUsuario AS "Usuario Alta::varchar(20)", coalesce(strftime('%d/%m/%Y', l.AltaFecha), '') AS "Fecha Alta::varchar(10)",
       l.ModifUsuario AS "Usuario Modif.::varchar(20)", coalesce(strftime('%d/%m/%Y', l.ModifFecha), '') AS "Fecha Modif.::varchar(10)"
  FROM Lineas l
 WHERE l.Empresa = codigo(@Empresa)
   AND l.Anulada = CASE WHEN trim(coalesce(@Anulados, '0')) = '1' THEN 1 ELSE 0 END
 ORDER BY l.Linea;
