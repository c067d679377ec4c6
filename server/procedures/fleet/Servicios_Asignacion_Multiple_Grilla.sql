-- Servicios_Asignacion_Multiple_Grilla(@Empresa, @Distribucion, @Desde, @Hasta, @Estado, @VacioLinea, @Refuerzo, @FueraLinea, @Reservado1, @Reservado2, @Geografico, @RegionOrigen, @RegionDestino, @ParadaOrigen, @ParadaDestino, @PasaPor, @PasaPor2, @NoPasaPor, @Linea, @Pool, @Grupo, @Calidad)
-- The services of a company (combo text) departing in a range, for the
-- multiple bus assignment: state "AC" or "IN" (empty: any but deleted), or
-- only empty runs, reinforcements or off-line services ("1"). With
-- @Geografico "1" the provinces, stops, line and quality (combo texts: the
-- code before the first blank counts), the pool and the group narrow the
-- list. The seat map of the bus (@Distribucion) is the caller's; the list is
-- the same for every bus. Asignar, UnidadID, NroChasis, CodResp and Mensajes
-- come empty: the window writes the marks and the answers there.
SELECT coalesce(@Geografico, '') = '1' AS "@Geo";
SELECT codigo(@Empresa) AS "@CodigoEmpresa",
       fecha(@Desde) AS "@FechaDesde", fecha(@Hasta) AS "@FechaHasta",
       trim(coalesce(@Estado, '')) AS "@CodigoEstado",
       trim(coalesce(@ParadaOrigen, '')) AS "@TOrigen", trim(coalesce(@ParadaDestino, '')) AS "@TDestino",
       trim(coalesce(@PasaPor, '')) AS "@TPasa1", trim(coalesce(@PasaPor2, '')) AS "@TPasa2",
       trim(coalesce(@NoPasaPor, '')) AS "@TNoPasa";
SELECT CASE WHEN @Geo THEN codigo(@RegionOrigen) ELSE '' END AS "@ProvOrigen",
       CASE WHEN @Geo THEN codigo(@RegionDestino) ELSE '' END AS "@ProvDestino",
       CASE WHEN @Geo AND @TOrigen <> '' THEN CAST(codigo(@ParadaOrigen) AS INT) END AS "@Origen",
       CASE WHEN @Geo AND @TDestino <> '' THEN CAST(codigo(@ParadaDestino) AS INT) END AS "@Destino",
       CASE WHEN @Geo AND @TPasa1 <> '' THEN CAST(codigo(@PasaPor) AS INT) END AS "@Pasa1",
       CASE WHEN @Geo AND @TPasa2 <> '' THEN CAST(codigo(@PasaPor2) AS INT) END AS "@Pasa2",
       CASE WHEN @Geo AND @TNoPasa <> '' THEN CAST(codigo(@NoPasaPor) AS INT) END AS "@NoPasa",
       CASE WHEN @Geo THEN codigo(@Linea) ELSE '' END AS "@CodigoLinea",
       CASE WHEN @Geo THEN codigo(@Calidad) ELSE '' END AS "@CodigoCalidad",
       CASE WHEN @Geo THEN trim(coalesce(@Grupo, '')) ELSE '' END AS "@CodigoGrupo",
       CASE WHEN @Geo THEN trim(coalesce(@Pool, '')) ELSE '' END AS "@CodigoPool";
WITH Elegidos AS (
    SELECT s.*,
           (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1)
               AS ParadaOrigen,
           (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1)
               AS ParadaDestino
      FROM Servicios s
     WHERE s.Fecha BETWEEN @FechaDesde AND @FechaHasta
       AND s.Empresa = @CodigoEmpresa
       AND s.Estado <> 'SE'
       AND CASE WHEN coalesce(@VacioLinea, '') = '1' THEN s.Estado = 'VL'
                WHEN coalesce(@FueraLinea, '') = '1' THEN s.Estado = 'FL'
                WHEN @CodigoEstado <> '' THEN s.Estado = @CodigoEstado
                ELSE 1 END
       AND (coalesce(@Refuerzo, '') <> '1' OR s.Refuerzo = 1)
       AND (@CodigoPool = '' OR s.Pool = @CodigoPool)
       AND (@CodigoLinea = '' OR s.Linea = @CodigoLinea)
       AND (@CodigoGrupo = '' OR s.Grupo = @CodigoGrupo)
       AND (@CodigoCalidad = '' OR s.Calidad = @CodigoCalidad)
       AND (@Pasa1 IS NULL OR EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @Pasa1))
       AND (@Pasa2 IS NULL OR EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @Pasa2))
       AND (@NoPasa IS NULL OR NOT EXISTS (SELECT 1 FROM RecorridosParadas rp
                                            WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @NoPasa))
)
SELECT e.Servicio AS "Serv::varchar(4)",
       strftime('%d/%m/%Y %H:%M', e.Fecha) AS "Fecha::varchar(16)",
       coalesce(printf('%03d', e.Distribucion), '') AS "PL::varchar(3)",
       coalesce(e.Calidad, '') AS "Cal::varchar(2)",
       CASE WHEN e.Recorrido IS NULL THEN e.FueraLineaOrigen ELSE coalesce(po.Descripcion, '') END AS "Ori::varchar(50)",
       CASE WHEN e.Recorrido IS NULL THEN e.FueraLineaDestino ELSE coalesce(pd.Descripcion, '') END AS "Des::varchar(50)",
       coalesce(strftime('%d/%m/%Y %H:%M', e.Llegada), '') AS "Llegada::varchar(16)",
       e.Estado AS "Est::char(2)",
       coalesce(e.EmpresaInterno, '') AS "Emp. Int.::varchar(3)",
       CASE WHEN e.Interno IS NULL THEN '' ELSE printf('%d', e.Interno) END AS "Num. Int.::varchar(6)",
       '' AS "Asignar::varchar(6)",
       '' AS "Mensajes::varchar(250)",
       '' AS "UnidadID::varchar(10)",
       '' AS "NroChasis::varchar(30)",
       '' AS "CodResp::varchar(4)"
  FROM Elegidos e
  LEFT JOIN Paradas po ON po.Parada = e.ParadaOrigen
  LEFT JOIN Paradas pd ON pd.Parada = e.ParadaDestino
 WHERE (@Origen IS NULL OR e.ParadaOrigen = @Origen)
   AND (@Destino IS NULL OR e.ParadaDestino = @Destino)
   AND (@ProvOrigen = '' OR po.Provincia = (SELECT Descripcion FROM Regiones WHERE Region = @ProvOrigen))
   AND (@ProvDestino = '' OR pd.Provincia = (SELECT Descripcion FROM Regiones WHERE Region = @ProvDestino))
 ORDER BY e.Fecha, e.Servicio;
