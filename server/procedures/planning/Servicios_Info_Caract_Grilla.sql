-- Servicios_Info_Caract_Grilla()
-- Every service characteristic, cancelled ones included.
SELECT Codigo AS "Codigo::int", Descripcion AS "Descripcion::varchar(40)", Comentario AS "Comentario::varchar(300)",
       CASE WHEN Anulado = 1 THEN '1' ELSE '0' END AS "Anulado::char(1)",
       AltaUsuario AS "Usuario Alta::varchar(20)", coalesce(strftime('%d/%m/%Y', AltaFecha), '') AS "Fecha Alta::varchar(10)",
       BajaUsuario AS "Usuario Baja::varchar(20)", coalesce(strftime('%d/%m/%Y', BajaFecha), '') AS "Fecha Baja::varchar(10)"
  FROM Servicios_InfoCaracteristicas
 ORDER BY Codigo;
