-- Unidades_Alarmas_Grilla(@Empresa, @Desde, @Hasta, @Solucionado)
-- The company's bus alarms raised within the range, solved or not, by expiry.
SELECT i.Interno, u.Chasis, coalesce(i.Patente, '') AS Dominio, u.Descripcion AS Alarma,
       strftime('%d/%m/%Y %H:%M', u.Alta) AS Fecha, strftime('%d/%m/%Y', u.Vencimiento) AS "Fecha Vto",
       CASE WHEN u.Vista = 1 THEN 'Si' ELSE 'No' END AS Vista
  FROM UnidadesAlarmas u
  LEFT JOIN Internos i ON i.Empresa = u.Empresa AND i.Chasis = u.Chasis
 WHERE u.Empresa = codigo(@Empresa) AND u.Alta BETWEEN fecha(@Desde) AND fecha(@Hasta)
   AND u.Solucionado = CAST(coalesce(nullif(trim(@Solucionado), ''), '0') AS INT)
 ORDER BY u.Vencimiento, i.Interno;
