-- Servicios_Promos_Agencias_tmpGrilla(@Empresa, @Origen, @Destino, @Calidad, @FPago)
-- The agencies one stretch of the template being edited is restricted to
-- (the session's rows); none: every agency sells it.
@include pricing/_common/PromosAgenciasTramosTmp.sql;
SELECT t.Agencia AS "Agencia::char(6)", coalesce(a.Nombre, '') AS "Nombre::varchar(50)",
       coalesce(p.Localidad, '') AS "Localidad::varchar(50)"
  FROM PromosAgenciasTramosTmp t
  LEFT JOIN Agencias a ON a.Agencia = t.Agencia
  LEFT JOIN Paradas p ON p.Parada = a.Parada
 WHERE t.Empresa = codigo(@Empresa) AND t.Origen = trim(coalesce(@Origen, '')) AND t.Destino = trim(coalesce(@Destino, ''))
   AND t.Calidad = trim(coalesce(@Calidad, '')) AND t.FPago = trim(coalesce(@FPago, ''))
 ORDER BY coalesce(a.Nombre, t.Agencia) COLLATE ES_CI_AS;
