-- Micros_Interno_Grilla3(@Empresa, @Filtro, @Interno)
-- The bus register of a company (a combo text): every bus (filter "T"), the
-- buses whose state is available ("D") or not ("N"); with no filter letter,
-- the bus of that number, or every bus for the number "0". The fifth column
-- is the seat map, its code in the first three characters; "Estado" begins
-- with the state's code; "Alarma" is 1 while the bus has an alarm not dealt with.
SELECT codigo(@Empresa)
           AS "@Codigo",
       upper(trim(coalesce(@Filtro, ''))) AS "@Letra",
       trim(coalesce(@Interno, '')) AS "@Numero";
SELECT printf('%d', i.Interno) AS "Int::varchar(6)",
       i.Chasis,
       coalesce(i.Patente, '') AS "Patente::varchar(10)",
       coalesce(e.Estado, '  ') || ' - ' || i.Estado AS "Estado::varchar(30)",
       coalesce(printf('%03d', i.Distribucion) || ' ' || d.Descripcion, '') AS "Plano::varchar(60)",
       i.EstadoObservacion AS "EstObserv::varchar(255)",
       i.Asientos,
       coalesce(i.Calidad, '') AS "Calidad::varchar(10)",
       coalesce(c.Agencia || ' ' || a.Nombre, '') AS "Cabecera::varchar(60)",
       coalesce(l.Linea || ' ' || l.Descripcion, '') AS "Línea::varchar(60)",
       coalesce(i.Marca, '') AS "Marca::varchar(30)",
       coalesce(i.Modelo, '') AS "Modelo::varchar(30)",
       CASE WHEN i.Anio IS NULL THEN '' ELSE printf('%d', i.Anio) END AS "Año::varchar(4)",
       i.Kilometros AS "Km::int",
       coalesce(strftime('%d/%m/%Y', i.VtoTecnica), '') AS "Vto. Técnica::varchar(10)",
       coalesce(i.Aseguradora, '') AS "Aseguradora::varchar(40)",
       coalesce(strftime('%d/%m/%Y', i.VtoSeguro), '') AS "Vto. Seguro::varchar(10)",
       coalesce(i.TarjetaTacografo, '') AS "Tarjeta Tacógrafo::varchar(20)",
       coalesce(strftime('%d/%m/%Y', i.VtoTacografo), '') AS "Vto. Tacógrafo::varchar(10)",
       coalesce(g.Equipo, '') AS "GPS::varchar(20)",
       CASE WHEN EXISTS (SELECT 1 FROM UnidadesAlarmas al
                          WHERE al.Empresa = i.Empresa AND al.Chasis = i.Chasis AND al.Solucionado = 0)
            THEN '1' ELSE '0' END AS "HD_Alarma::char(1)"
  FROM Internos i
  LEFT JOIN MicrosEstados e ON e.Descripcion = i.Estado
  LEFT JOIN Distribuciones d ON d.Empresa = i.Empresa AND d.Distribucion = i.Distribucion
  LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
  LEFT JOIN Agencias a ON a.Agencia = c.Agencia
  LEFT JOIN Lineas l ON l.Empresa = i.Empresa AND l.Linea = i.Linea
  LEFT JOIN InternosGPS g ON g.Empresa = i.Empresa AND g.Interno = i.Interno
 WHERE i.Empresa = @Codigo
   AND CASE @Letra WHEN 'T' THEN 1
                   WHEN 'D' THEN coalesce(e.Disponible, 0) = 1
                   WHEN 'N' THEN coalesce(e.Disponible, 0) = 0
                   ELSE @Numero IN ('', '0') OR printf('%d', i.Interno) = @Numero END
 ORDER BY i.Interno;
