-- Guardias_Personal_ObtenerGuardiasAbiertas(@EmpresaPersona, @Legajo, @Empresa, @Servicio1, @Fecha1, @Servicio2, @Fecha2)
-- The person's guard shifts still open at either departure, with the first
-- service and departure the assignment will close them for.
SELECT fecha(@Fecha1) AS "@F1", coalesce(fecha(@Fecha2), fecha(@Fecha1)) AS "@F2";
SELECT gp.Id AS "id::int", g.Empresa AS "Emp::char(3)", g.AgenciaTrafico AS "OfiTraf::char(6)", g.Codigo AS "Codigo::varchar(6)",
       g.Descripcion AS "Descripcion::varchar(40)", strftime('%d/%m/%Y %H:%M', gp.Desde) AS "Desde::varchar(16)",
       strftime('%d/%m/%Y %H:%M', gp.Hasta) AS "Hasta::varchar(16)",
       strftime('%d/%m/%Y %H:%M', @F1) AS "FechaSalida::varchar(16)", trim(coalesce(@Servicio1, '')) AS "Servicio::varchar(10)"
  FROM GuardiasPersonal gp
  JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
  JOIN Personal p ON p.Legajo = gp.Legajo
 WHERE gp.Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND p.Empresa = upper(substr(trim(coalesce(@EmpresaPersona, '')), 1, 3))
   AND gp.CierreFecha IS NULL AND coalesce(g.Anulado, 0) = 0
   AND ((gp.Desde <= @F1 AND gp.Hasta >= @F1) OR (gp.Desde <= @F2 AND gp.Hasta >= @F2))
 ORDER BY gp.Desde, gp.Id;
