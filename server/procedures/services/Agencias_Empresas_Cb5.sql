-- Agencias_Empresas_Cb5(@Empresa, @SoloTrafico, @SoloActivas, @Nombre, @EmpresaUsuario, @Legajo)
-- The agencies of a company (a combo text) for an agency combo (code,
-- name): only the traffic offices with @SoloTrafico '1', only the active
-- ones with @SoloActivas '1', those whose name holds @Nombre (empty: any).
-- The session's company and staff number say who asks.
SELECT a.Agencia AS "Agencia::char(6)", a.Nombre AS "Nombre::varchar(50)"
  FROM Agencias a
 WHERE a.Empresa = codigo(@Empresa)
   AND (trim(coalesce(@SoloTrafico, '0')) <> '1' OR a.EsTrafico = 'S')
   AND (trim(coalesce(@SoloActivas, '0')) <> '1' OR a.Activa = 'S')
   AND (trim(coalesce(@Nombre, '')) = '' OR instr(lower(a.Nombre), lower(trim(@Nombre))) > 0)
 ORDER BY a.Agencia;
