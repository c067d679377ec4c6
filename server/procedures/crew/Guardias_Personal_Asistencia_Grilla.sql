-- Guardias_Personal_Asistencia_Grilla(@Empresa, @Legajo, @Agencia, @EmpresaUsuario, @Usuario)
-- Whether the driver is present already in a shift still open, then the
-- shifts he may present himself at now (not voided, not closed, started
-- or starting within the company's hours of early arrival, not ended), or
-- when he is present, the shift he is present at.
SELECT codigo(@Empresa) AS "@E", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@L", getdate() AS "@Ahora";
SELECT coalesce((SELECT HorasAnticipadas FROM Guardias_Opciones WHERE Empresa = @E), 0) AS "@Anticipo";
SELECT CASE WHEN EXISTS (SELECT 1 FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
                          WHERE gp.Legajo = @L AND gp.Presencia IS NOT NULL AND gp.CierreFecha IS NULL
                            AND g.Anulado = 0 AND g.Hasta >= @Ahora)
            THEN 1 ELSE 0 END AS "@Presente";
SELECT @Presente AS "YaMarcoPresencia::int";
SELECT gp.Id AS "id::int", g.Empresa AS "empresa::char(3)", g.Codigo || ' ' || g.Descripcion AS "descripcion::varchar(60)",
       strftime('%d/%m/%Y %H:%M', g.Desde) AS "desde::varchar(16)", strftime('%d/%m/%Y %H:%M', g.Hasta) AS "hasta::varchar(16)"
  FROM GuardiasPersonal gp
  JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
  JOIN Personal p ON p.Legajo = gp.Legajo
 WHERE gp.Legajo = @L AND p.Empresa = @E AND g.Anulado = 0 AND gp.CierreFecha IS NULL AND g.Hasta >= @Ahora
   AND ((@Presente = 1 AND gp.Presencia IS NOT NULL)
        OR (@Presente = 0 AND gp.Presencia IS NULL AND g.Desde <= datetime(@Ahora, '+' || @Anticipo || ' hours')))
 ORDER BY g.Desde, gp.Id;
