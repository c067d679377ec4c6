-- Guardias_Personal_Cierre_Grilla(@Empresa, @Legajo, @Agencia, @EmpresaUsuario, @Usuario)
-- The driver's shifts he is present at and not yet closed, with his attendance.
SELECT codigo(@Empresa) AS "@E", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@L";
SELECT gp.Id AS "id::int", g.Empresa AS "empresa::char(3)", g.Codigo || ' ' || g.Descripcion AS "descripcion::varchar(60)",
       strftime('%d/%m/%Y %H:%M', g.Desde) AS "desde::varchar(16)", strftime('%d/%m/%Y %H:%M', g.Hasta) AS "hasta::varchar(16)",
       strftime('%d/%m/%Y %H:%M', gp.Presencia) AS "asistencia::varchar(16)"
  FROM GuardiasPersonal gp
  JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
  JOIN Personal p ON p.Legajo = gp.Legajo
 WHERE gp.Legajo = @L AND p.Empresa = @E AND g.Anulado = 0 AND gp.Presencia IS NOT NULL AND gp.CierreFecha IS NULL
 ORDER BY g.Desde, gp.Id;
