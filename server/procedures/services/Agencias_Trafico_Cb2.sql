-- Agencias_Trafico_Cb2(@EmpresaUsuario, @Legajo, @Empresa)
-- The traffic offices of the chosen company (a combo text; empty: of every
-- company). A user whose staff record belongs to a company sees only that
-- company's offices unless the user is authorised for all companies.
SELECT codigo(@Empresa) AS "@Codigo";
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = @EmpresaUsuario), '') AS "@Autorizado";
SELECT a.Agencia, a.Nombre FROM Agencias a
 WHERE a.EsTrafico = 'S' AND a.Activa = 'S'
   AND (@Codigo = '' OR a.Empresa = @Codigo)
   AND (@Autorizado IN ('TODAS', '') OR a.Empresa = @EmpresaUsuario OR a.Empresa = @Autorizado)
 ORDER BY a.Agencia;
