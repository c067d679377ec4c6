-- Guardias_Grilla(@Empresa, @OficinaDeTrafico, @Desde, @Hasta, @Legajo, @EmpresaUsuario)
-- The guard shifts of a company and a traffic office (combo texts; empty:
-- all) whose period meets the range, of the companies the user may see.
SELECT codigo(@Empresa) AS "@E", codigo(@OficinaDeTrafico) AS "@O", fecha(@Desde) AS "@D", fecha(@Hasta) AS "@H";
SELECT g.GuardiaId AS "HD_id::int", g.Codigo AS "Codigo::varchar(6)", g.Descripcion AS "Descripcion::varchar(50)",
       strftime('%d/%m/%Y %H:%M', g.Desde) AS "Desde::varchar(16)", strftime('%d/%m/%Y %H:%M', g.Hasta) AS "Hasta::varchar(16)",
       g.AltaUsuario AS "AltaUsuario::varchar(20)", coalesce(strftime('%d/%m/%Y %H:%M', g.AltaFecha), '') AS "AltaFecha::varchar(16)",
       CAST(g.Anulado AS INT) AS "CB_Anulado::int", g.AgenciaTrafico AS "O.Trf.::char(6)", g.Empresa AS "Emp::char(3)",
       g.AgenciaTrafico || ' ' || a.Nombre AS "HD_OficinaDeTraficoDesc::varchar(60)",
       g.Empresa || ' ' || e.Nombre AS "HD_EmpresaDesc::varchar(60)"
  FROM Guardias g
  JOIN Empresas e ON e.Empresa = g.Empresa
  JOIN Agencias a ON a.Agencia = g.AgenciaTrafico
 WHERE (@E = '' OR g.Empresa = @E) AND (@O = '' OR g.AgenciaTrafico = @O)
   AND g.Desde <= @H AND g.Hasta >= @D
   AND (g.Empresa = trim(coalesce(@EmpresaUsuario, ''))
        OR EXISTS (SELECT 1 FROM Usuarios u
                    WHERE u.Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND u.Activo = 'S'
                      AND (upper(trim(u.AutorizadoA)) = 'TODAS'
                           OR instr(',' || replace(replace(upper(u.AutorizadoA), ' ', ''), ';', ',') || ',',
                                    ',' || g.Empresa || ',') > 0)))
 ORDER BY g.Desde, g.Empresa, g.AgenciaTrafico, g.Codigo;
