-- GuardiasReintegros_Grilla(@GuardiaId)
-- The drivers of a guard shift: their entry, company, file number, name,
-- attendance start and close, order in the shift and whether a guard
-- voucher (not annulled) already pays the entry.
SELECT CAST(nullif(trim(coalesce(@GuardiaId, '')), '') AS INT) AS "@G";
SELECT gp.Id AS id, p.Empresa, gp.Legajo, trim(p.Apellido) || ', ' || trim(p.Nombres) AS Nombre,
       strftime('%d/%m/%Y %H:%M', gp.Desde) AS Presencia,
       coalesce(strftime('%d/%m/%Y %H:%M', gp.CierreFecha), '') AS Cierre,
       ROW_NUMBER() OVER (ORDER BY gp.Desde, gp.Id) AS Orden,
       CASE WHEN EXISTS (SELECT 1 FROM PersonalGuardiasReintegrosItems i JOIN PersonalReintegros r
                           ON r.Empresa = i.Empresa AND r.Numero = i.Numero
                          WHERE i.GuardiasPersonalId = gp.Id AND r.Estado <> 'A') THEN 1 ELSE 0 END AS Reintegro
  FROM GuardiasPersonal gp JOIN Personal p ON p.Legajo = gp.Legajo
 WHERE gp.GuardiaId = @G
 ORDER BY gp.Desde, gp.Id;
