-- Agencias_CabecerasTrafico_Grilla(@Legajo, @Empresa)
-- The head offices' suggested-times records of the companies the user may
-- work on: the workshop, cleaning and supplies minutes, who made the record
-- and whether it is annulled.
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = codigo(@Empresa)), '') AS "@Autorizado";
SELECT c.Id AS HD_id, c.Agencia AS HD_agenciaid, c.Agencia AS Codigo, a.Nombre AS Descripcion,
       c.Taller, c.Limpieza, c.Suministros, c.AltaUsuario,
       coalesce(strftime('%d/%m/%Y %H:%M', c.AltaFecha), '') AS AltaFecha, c.Anulado AS CB_Anulado
  FROM Agencias_CabecerasTrafico c
  JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE a.EsCabecera = 'S'
   AND (@Autorizado IN ('TODAS', '') OR c.Empresa = codigo(@Empresa) OR c.Empresa = @Autorizado)
 ORDER BY c.Agencia;
