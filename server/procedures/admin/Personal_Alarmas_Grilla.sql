-- Personal_Alarmas_Grilla(@Empresa, @Desde, @Hasta, @Solucionado)
-- The company's staff alarms raised within the range, solved or not, by expiry.
SELECT p.Legajo, coalesce(e.Apellido || ', ' || e.Nombres, '') AS "Apellido y Nombres", p.Descripcion AS Alarma,
       strftime('%d/%m/%Y %H:%M', p.Alta) AS Fecha, strftime('%d/%m/%Y', p.Vencimiento) AS "Fecha Vto",
       CASE WHEN p.Vista = 1 THEN 'Si' ELSE 'No' END AS Vista
  FROM PersonalAlarmas p
  LEFT JOIN Personal e ON e.Legajo = p.Legajo
 WHERE p.Empresa = codigo(@Empresa) AND p.Alta BETWEEN fecha(@Desde) AND fecha(@Hasta)
   AND p.Solucionado = CAST(coalesce(nullif(trim(@Solucionado), ''), '0') AS INT)
 ORDER BY p.Vencimiento, p.Legajo;
