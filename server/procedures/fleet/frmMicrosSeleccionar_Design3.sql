-- frmMicrosSeleccionar_Design3(@Empresa, @Legajo)
-- The multiple bus assignment's lists: the traffic heads of the companies
-- the user works with, as combo texts (agency and name).
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = trim(coalesce(@Empresa, ''))), '')
           AS "@Autorizado";
SELECT 'cboCabeceraTrafico' AS NombreControl;
SELECT c.Agencia || ' ' || a.Nombre AS "Cabecera::varchar(60)"
  FROM Agencias_CabecerasTrafico c
  JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE c.Activa = 'S'
   AND (@Autorizado = 'TODAS' OR c.Empresa = trim(coalesce(@Empresa, '')) OR instr(@Autorizado, c.Empresa) > 0)
 ORDER BY c.Agencia;
SELECT 'FinAsignar' AS NombreControl;
