-- Boletos_Rutinas_CondicionesLegales_Grilla(@Empresa, @Legajo)
-- One row per company the staff member may work with (the session's
-- company and those the user is authorised for), with its legal conditions
-- and who created and last changed them; AltaUsuario is empty for a
-- company that has none yet.
SELECT trim(coalesce(@Empresa, '')) AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario";
SELECT e.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)",
       coalesce(c.Texto, '') AS "Texto::text",
       coalesce(c.AltaUsuario, '') AS "AltaUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', c.AltaFecha), '') AS "AltaFecha::varchar(16)",
       coalesce(c.ModifUsuario, '') AS "ModifUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', c.ModifFecha), '') AS "ModifFecha::varchar(16)"
  FROM Empresas e
  LEFT JOIN BoletosCondicionesLegales c ON c.Empresa = e.Empresa
 WHERE e.Activa = 'S'
   AND (e.Empresa = @EmpresaUsuario
        OR EXISTS (SELECT 1 FROM Usuarios u
                    WHERE u.Legajo = CAST(trim(coalesce(@LegajoUsuario, '')) AS INT) AND u.Activo = 'S'
                      AND (upper(trim(u.AutorizadoA)) = 'TODAS'
                           OR instr(',' || replace(replace(upper(u.AutorizadoA), ' ', ''), ';', ',') || ',',
                                    ',' || e.Empresa || ',') > 0)))
 ORDER BY e.Empresa;
