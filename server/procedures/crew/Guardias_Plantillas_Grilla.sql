-- Guardias_Plantillas_Grilla(@Empresa, @OficinaDeTrafico, @Legajo, @EmpresaUsuario)
-- The guard-shift templates of a company and a traffic office (combo
-- texts; empty: all), of the companies the user may see.
SELECT codigo(@Empresa) AS "@E", codigo(@OficinaDeTrafico) AS "@O";
SELECT p.Empresa AS "Emp::char(3)", p.AgenciaTrafico AS "O.Trf.::char(6)", p.PlantillaId AS "HD_id::int",
       p.Codigo AS "Codigo::varchar(6)", p.Descripcion AS "Descripcion::varchar(50)",
       p.HoraDesde AS "Desde::char(5)", p.HoraHasta AS "Hasta::char(5)", CAST(p.Anulado AS INT) AS "CB_Anulado::int",
       p.AltaUsuario AS "AltaUsuario::varchar(20)", strftime('%d/%m/%Y %H:%M', p.AltaFecha) AS "AltaFecha::varchar(16)",
       CASE WHEN EXISTS (SELECT 1 FROM Guardias g WHERE g.PlantillaId = p.PlantillaId) THEN 1 ELSE 0 END
         AS "HD_SeGeneraronGuardias::int",
       e.Nombre AS "HD_EmpresaDescCorta::varchar(40)", a.Nombre AS "HD_AgenciaDescCorta::varchar(50)"
  FROM Guardias_Plantillas p
  JOIN Empresas e ON e.Empresa = p.Empresa
  JOIN Agencias a ON a.Agencia = p.AgenciaTrafico
 WHERE (@E = '' OR p.Empresa = @E) AND (@O = '' OR p.AgenciaTrafico = @O)
   AND (p.Empresa = trim(coalesce(@EmpresaUsuario, ''))
        OR EXISTS (SELECT 1 FROM Usuarios u
                    WHERE u.Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND u.Activo = 'S'
                      AND (upper(trim(u.AutorizadoA)) = 'TODAS'
                           OR instr(',' || replace(replace(upper(u.AutorizadoA), ' ', ''), ';', ',') || ',',
                                    ',' || p.Empresa || ',') > 0)))
 ORDER BY p.Empresa, p.AgenciaTrafico, p.Codigo;
