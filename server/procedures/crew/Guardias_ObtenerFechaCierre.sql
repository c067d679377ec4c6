-- Guardias_ObtenerFechaCierre(@Id)
-- The closing proposed for a driver's entry in a shift: now, kept between
-- his attendance and the shift's end.
SELECT strftime('%d/%m/%Y %H:%M', max(gp.Presencia, min(g.Hasta, getdate()))) AS "Fecha::varchar(16)"
  FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
 WHERE gp.Id = CAST(trim(coalesce(@Id, '')) AS INT);
