-- Agencias_Alarmas_Grilla3(@Empresa, @Desde, @Hasta, @Solucionado, @AgenciaAdministradora, @EmpresaSesion, @LegajoSesion)
-- The company's agency alarms raised within the range, solved or not (of
-- the administrating agency, when one is given), newest first. Code 9 has a
-- detail of missing tickets.
SELECT a.Codigo, a.Agencia || ' ' || coalesce(g.Nombre, '') AS Agencia, a.Alarma,
       strftime('%d/%m/%Y %H:%M', a.Fecha) AS Fecha,
       CASE WHEN a.Vista = 1 THEN 'Si' ELSE 'No' END AS Vista
  FROM AgenciasAlarmas a
  LEFT JOIN Agencias g ON g.Agencia = a.Agencia
 WHERE a.Empresa = codigo(@Empresa) AND a.Fecha BETWEEN fecha(@Desde) AND fecha(@Hasta)
   AND a.Solucionado = CAST(coalesce(nullif(trim(@Solucionado), ''), '0') AS INT)
   AND (trim(coalesce(@AgenciaAdministradora, '')) = '' OR a.Administradora = codigo(@AgenciaAdministradora))
 ORDER BY a.Fecha DESC, a.AlarmaId;
