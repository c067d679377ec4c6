-- Unidades_Asignacion_Multiple_Grilla(@Empresa, @Cabecera)
-- The available buses of a company (combo text) based at a traffic head
-- (combo text; empty: every head), for the multiple assignment. Tec and Seg
-- say whether the technical inspection and the insurance are valid today
-- (0 no date, 1 valid, 2 expired); Distribucion is the seat map's code, the
-- form in which the services list gives theirs.
SELECT codigo(@Empresa)
           AS "@CodigoEmpresa",
       codigo(@Cabecera)
           AS "@CodigoCabecera";
SELECT printf('%d', i.Interno) AS "IntNro::varchar(6)",
       CASE WHEN i.VtoTecnica IS NULL THEN '0' WHEN date(i.VtoTecnica) >= date(getdate()) THEN '1' ELSE '2' END
           AS "Tec::char(1)",
       CASE WHEN i.VtoSeguro IS NULL THEN '0' WHEN date(i.VtoSeguro) >= date(getdate()) THEN '1' ELSE '2' END
           AS "Seg::char(1)",
       coalesce(i.Patente, '') AS "Dominio::varchar(10)",
       coalesce(printf('%03d', i.Distribucion), '') AS "Distribucion::varchar(3)",
       coalesce(d.Descripcion, '') AS "Plano::varchar(50)",
       i.Asientos AS "But::int",
       coalesce(i.Calidad, '') AS "Calidad::varchar(10)",
       coalesce(strftime('%d/%m/%Y', i.VtoTecnica), '') AS "VtoTec::varchar(10)",
       coalesce(strftime('%d/%m/%Y', i.VtoSeguro), '') AS "VtoSeg::varchar(10)",
       coalesce(c.Agencia, '') AS "Cabecera::varchar(6)",
       coalesce(i.Linea, '') AS "Línea::varchar(4)",
       i.Chasis AS "ChaNro::varchar(30)",
       printf('%d', i.rowid) AS "UnidadId::varchar(10)"
  FROM Internos i
  JOIN MicrosEstados e ON e.Descripcion = i.Estado AND e.Disponible = 1
  LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
  LEFT JOIN Distribuciones d ON d.Empresa = i.Empresa AND d.Distribucion = i.Distribucion
 WHERE i.Empresa = @CodigoEmpresa
   AND (@CodigoCabecera = '' OR c.Agencia = @CodigoCabecera)
 ORDER BY i.Interno;
