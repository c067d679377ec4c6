-- Servicios_Info_Plantillas_Grilla(@Empresa)
-- The characteristic templates of a company, cancelled ones included.
SELECT codigo(@Empresa) AS "@E";
SELECT p.Empresa AS "Empresa::char(3)", p.Codigo AS "Codigo::varchar(3)", p.Descripcion AS "Descripcion::varchar(40)",
       coalesce(d.Comentario, '') AS "Comentario::varchar(300)",
       CASE WHEN d.Anulado = 1 THEN '1' ELSE '0' END AS "Anulado::char(1)",
       coalesce(d.AltaUsuario, '') AS "Usuario Alta::varchar(20)",
       coalesce(strftime('%d/%m/%Y', d.AltaFecha), '') AS "Fecha Alta::varchar(10)",
       coalesce(d.BajaUsuario, '') AS "Usuario Baja::varchar(20)",
       coalesce(strftime('%d/%m/%Y', d.BajaFecha), '') AS "Fecha Baja::varchar(10)"
  FROM Servicios_InfoPlantillas p
  LEFT JOIN Servicios_InfoPlantillasDatos d ON d.Empresa = p.Empresa AND d.Codigo = p.Codigo
 WHERE p.Empresa = @E
 ORDER BY p.Codigo;
