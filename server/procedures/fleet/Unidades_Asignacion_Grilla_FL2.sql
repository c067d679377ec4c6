-- Unidades_Asignacion_Grilla_FL2(@Empresa, @Cabecera)
-- The buses that may be given an off-line trip: the available buses of the
-- chosen company and traffic head (combo texts, empty for all).
SELECT codigo(@Empresa)
           AS "@EmpresaBus",
       codigo(@Cabecera)
           AS "@CabeceraBus";
SELECT printf('%d', i.Interno) AS "IntNro::varchar(6)",
       i.Chasis AS "ChaNro::varchar(30)",
       coalesce(printf('%03d', i.Distribucion) || ' ' || d.Descripcion, '') AS "Distribucion::varchar(60)",
       i.Asientos,
       coalesce(i.Calidad, '') AS "Calidad::varchar(10)",
       i.KmsPactados AS "KmsPactados::int",
       coalesce(c.Agencia, '') AS "Cabecera::varchar(6)",
       coalesce(strftime('%d/%m/%Y', i.VtoTecnica), '') AS "Vto. Técnica::varchar(10)",
       coalesce(strftime('%d/%m/%Y', i.VtoSeguro), '') AS "Vto. Seguro::varchar(10)",
       i.Empresa AS "Emp::char(3)",
       coalesce(i.Calidad, '') AS "HD_CalidadCodigo::varchar(10)",
       '0' AS "HD_DistintasCabeceras::char(1)"
  FROM Internos i
  JOIN MicrosEstados e ON e.Descripcion = i.Estado AND e.Disponible = 1
  LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
  LEFT JOIN Distribuciones d ON d.Empresa = i.Empresa AND d.Distribucion = i.Distribucion
 WHERE (@EmpresaBus = '' OR i.Empresa = @EmpresaBus)
   AND (@CabeceraBus = '' OR c.Agencia = @CabeceraBus)
 ORDER BY i.Empresa, i.Interno;
