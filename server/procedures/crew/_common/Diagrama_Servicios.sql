-- The services of the services diagram and of its report: every service
-- leaving in the range @FechaDesde to @FechaHasta ('mm/dd/yyyy hh:nn') that
-- matches the filters (the arguments of Servicios_Diagrama_Grilla4), one row
-- per service, by label. Company and traffic office come as combo texts;
-- "(Todas)" (or its first three letters) or an empty text is every one.
-- Serv labels the service's row, Cadena is its key (company, code and
-- departure 'dd/mm/yyyy hh:nn'); Col1 and Col2 are the grid columns of the
-- hours it leaves and arrives (column 2 is hour 0 of the first day). The
-- crew columns hold a file number, "TramosC" or "TramosI"; Asignacion says
-- how complete crew and bus are.
SELECT 0 AS "@DiaPrimero";
@include crew/_common/Diagrama_Rango.sql;
SELECT CASE WHEN trim(coalesce(@Empresa, '')) IN ('(Todas)', '(To') THEN '' ELSE codigo(@Empresa) END AS "@CodigoEmpresa",
       CASE WHEN trim(coalesce(@Agencia, '')) = '(Todas)' THEN '' ELSE codigo(@Agencia) END AS "@CodigoOficina",
       coalesce(@FiltroGeografico, '') = '1' AS "@Geo";
SELECT trim(coalesce(@Servicio, '')) AS "@CodigoServicio",
       trim(coalesce(@Estado, '')) AS "@CodigoEstado",
       CASE WHEN @Geo THEN trim(coalesce(@RegionOrigen, '')) ELSE '' END AS "@ProvOrigen",
       CASE WHEN @Geo THEN trim(coalesce(@RegionDestino, '')) ELSE '' END AS "@ProvDestino",
       CASE WHEN @Geo AND trim(coalesce(@ParadaOrigen, '')) GLOB '[0-9]*' THEN CAST(trim(@ParadaOrigen) AS INT) END AS "@Origen",
       CASE WHEN @Geo AND trim(coalesce(@ParadaDestino, '')) GLOB '[0-9]*' THEN CAST(trim(@ParadaDestino) AS INT) END AS "@Destino",
       CASE WHEN @Geo AND trim(coalesce(@ParadaPasaPor, '')) GLOB '[0-9]*' THEN CAST(trim(@ParadaPasaPor) AS INT) END AS "@Pasa",
       CASE WHEN @Geo THEN trim(coalesce(@Linea, '')) ELSE '' END AS "@CodigoLinea",
       CASE WHEN @Geo THEN trim(coalesce(@Grupo, '')) ELSE '' END AS "@CodigoGrupo",
       trim(coalesce(@Pool, '')) AS "@CodigoPool";
SELECT d.Empresa || ' ' || d.Servicio AS "Serv::varchar(15)",
       d.Clave AS "Cadena::varchar(23)",
       d.Chofer1 AS "Chofer1::varchar(10)", d.Chofer2 AS "Chofer2::varchar(10)", d.Azafata AS "Azafata::varchar(10)",
       d.Chasis AS "Chasis::varchar(30)",
       d.LlevaAzafata AS "LlevaAzafata::char(1)",
       2 + 24 * CAST(julianday(date(d.Fecha)) - @Base AS INT) + CAST(strftime('%H', d.Fecha) AS INT) AS "Col1::int",
       2 + 24 * CAST(julianday(date(d.Llegada)) - @Base AS INT) + CAST(strftime('%H', d.Llegada) AS INT) AS "Col2::int",
       d.Fuera AS "Fuera::char(1)",
       d.VacioLinea AS "VacioLinea::char(1)",
       strftime('%d/%m/%Y %H:%M', d.Fecha) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', d.Llegada) AS "Llegada::varchar(16)",
       d.Origen AS "Origen::varchar(50)", d.Destino AS "Destino::varchar(50)",
       s.Estado AS "Estado::char(2)",
       coalesce(CAST(d.Interno AS TEXT), '') AS "Interno::varchar(6)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer1), '') AS "Conductor1::varchar(80)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer2), '') AS "Conductor2::varchar(80)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Azafata), '') AS "Auxiliar::varchar(80)",
       CASE WHEN 'TramosI' IN (d.Chofer1, d.Chofer2, d.Azafata) THEN 'Parcial'
            WHEN d.Chofer1 = '' AND d.Chofer2 = '' AND d.Chasis = '' AND (d.LlevaAzafata = '0' OR d.Azafata = '') THEN 'Nada'
            WHEN d.Chofer1 <> '' AND d.Chofer2 <> '' AND d.Chasis <> '' AND (d.LlevaAzafata = '0' OR d.Azafata <> '') THEN 'Completa'
            ELSE 'Parcial' END AS "Asignacion::varchar(8)"
  FROM DiagramaServicios d
  JOIN Servicios s ON s.ServicioId = d.ServicioId
  LEFT JOIN Agencias ofi ON ofi.Agencia = s.AgenciaTrafico
 WHERE s.Fecha BETWEEN @Desde AND @Hasta
   AND (@CodigoEmpresa = '' OR s.Empresa = @CodigoEmpresa)
   AND (@CodigoOficina = '' OR s.AgenciaTrafico = @CodigoOficina OR ofi.AgenciaCabecera = @CodigoOficina)
   AND (@CodigoServicio = '' OR s.Servicio = @CodigoServicio)
   AND CASE WHEN coalesce(@VaciosLinea, '') = '1' THEN s.Estado = 'VL'
            WHEN coalesce(@FueraLinea, '') = '1' THEN s.Estado IN ('FL', 'SE')
            WHEN @CodigoEstado <> '' THEN s.Estado = @CodigoEstado
            ELSE s.Estado <> 'SE' END
   AND (coalesce(@Refuerzos, '') <> '1' OR s.Refuerzo = 1)
   AND (@CodigoPool = '' OR s.Pool = @CodigoPool)
   AND (@CodigoLinea = '' OR s.Linea = @CodigoLinea)
   AND (@CodigoGrupo = '' OR s.Grupo = @CodigoGrupo)
   AND (@Origen IS NULL OR @Origen = (SELECT rp.Parada FROM RecorridosParadas rp
                                       WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1))
   AND (@Destino IS NULL OR @Destino = (SELECT rp.Parada FROM RecorridosParadas rp
                                         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1))
   AND (@ProvOrigen = '' OR EXISTS (SELECT 1 FROM Regiones r JOIN Paradas p ON p.Provincia = r.Descripcion
                                     WHERE r.Region = @ProvOrigen
                                       AND p.Parada = (SELECT rp.Parada FROM RecorridosParadas rp
                                                        WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1)))
   AND (@ProvDestino = '' OR EXISTS (SELECT 1 FROM Regiones r JOIN Paradas p ON p.Provincia = r.Descripcion
                                      WHERE r.Region = @ProvDestino
                                        AND p.Parada = (SELECT rp.Parada FROM RecorridosParadas rp
                                                         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1)))
   AND (@Pasa IS NULL OR EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @Pasa))
 ORDER BY s.Empresa, s.Servicio, s.Fecha;
