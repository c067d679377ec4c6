-- Agencias_Empresas_Cb5(@Empresa, @Agencia, @Todas, @Busqueda, @EmpresaUsuario, @Legajo)
-- The active agencies of a company (its own and those selling for it), by
-- code, as code and name: one agency when @Agencia names it ('' or '0' for
-- every one), those whose name holds @Busqueda when it is not empty. The
-- user's company and staff number do not narrow the list.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Agencia, '')) AS "@A", trim(coalesce(@Busqueda, '')) AS "@B";
SELECT a.Agencia AS "Codigo::char(6)", a.Nombre AS "Descripcion::varchar(50)"
  FROM Agencias a
 WHERE a.Activa = 'S'
   AND (a.Empresa = @E OR EXISTS (SELECT 1 FROM Agencias_Empresas ae WHERE ae.Empresa = @E AND ae.Agencia = a.Agencia))
   AND (@A IN ('', '0') OR a.Agencia = @A)
   AND (@B = '' OR instr(upper(a.Nombre), upper(@B)) > 0)
 ORDER BY a.Agencia;
