-- Guardias_Personal_Reporte(@GuardiaId, @Usuario)
-- A guard shift with its drivers, for its printout.
SELECT g.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)", g.AgenciaTrafico || ' ' || a.Nombre AS "Oficina::varchar(60)",
       g.Codigo AS "Codigo::varchar(6)", g.Descripcion AS "Descripcion::varchar(50)",
       strftime('%d/%m/%Y %H:%M', g.Desde) AS "Desde::varchar(16)", strftime('%d/%m/%Y %H:%M', g.Hasta) AS "Hasta::varchar(16)",
       printf('%d', gp.Orden) AS "Orden::varchar(10)", printf('%d', gp.Legajo) AS "Legajo::varchar(10)",
       trim(p.Apellido) || ', ' || trim(p.Nombres) AS "Nombre::varchar(90)",
       coalesce(strftime('%d/%m/%Y %H:%M', gp.Presencia), '') AS "Asistencia::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', gp.CierreFecha), '') AS "Cierre::varchar(16)",
       upper(trim(coalesce(@Usuario, ''))) AS "Usuario::varchar(20)"
  FROM Guardias g
  JOIN Empresas e ON e.Empresa = g.Empresa
  JOIN Agencias a ON a.Agencia = g.AgenciaTrafico
  JOIN GuardiasPersonal gp ON gp.GuardiaId = g.GuardiaId
  JOIN Personal p ON p.Legajo = gp.Legajo
 WHERE g.GuardiaId = CAST(trim(coalesce(@GuardiaId, '')) AS INT)
 ORDER BY gp.Orden, gp.Id;
