-- Servicios_Grilla_TmpGrabar12(@Empresa, @TipoFecha, @Desde, @Hasta, @Servicio, @RegionOrigen, @RegionDestino, @ParadaOrigen, @ParadaDestino, @PasaPor, @PasaPor2, @NoPasaPor, @Linea, @Estado, @Geografico, @VaciosLinea, @Refuerzos, @Pool, @FueraLinea, @Grupo, @AgenciaTrafico, @Agencia, @Calidad, @TipoServicio)
-- Writes the services that match the board's filters under a new key and
-- answers the key (Conexion). Company and traffic office come as whole combo
-- texts (the code before the first blank counts); the range applies to the
-- departure ("S") or to the arrival ("B"); with @Geografico other than "1"
-- every geographic filter but the pool is ignored. Empty runs ("1") and
-- off-line services ("1", deleted ones included) take the place of the state.
-- Keys older than a day are purged. The key remembers the connection, for
-- the dialogs that work on this connection's last search.
DELETE FROM ServiciosGrillaTmp
 WHERE Conexion IN (SELECT Conexion FROM ServiciosGrillaBusquedas WHERE Alta < datetime(getdate(), '-1 day'));
DELETE FROM ServiciosGrillaBusquedas WHERE Alta < datetime(getdate(), '-1 day');
INSERT INTO ServiciosGrillaBusquedas (Alta, Agencia, Sesion) VALUES (getdate(), upper(trim(coalesce(@Agencia, ''))), sesion());
SELECT last_insert_rowid() AS "@Conexion";
SELECT coalesce(@Geografico, '') = '1' AS "@Geo";
SELECT codigo(@Empresa) AS "@CodigoEmpresa",
       codigo(@AgenciaTrafico) AS "@CodigoOficina",
       fecha(@Desde) AS "@FechaDesde", fecha(@Hasta) AS "@FechaHasta",
       trim(coalesce(@Servicio, '')) AS "@CodigoServicio",
       trim(coalesce(@Estado, '')) AS "@CodigoEstado",
       CASE WHEN @Geo THEN trim(coalesce(@RegionOrigen, '')) ELSE '' END AS "@ProvOrigen",
       CASE WHEN @Geo THEN trim(coalesce(@RegionDestino, '')) ELSE '' END AS "@ProvDestino",
       CASE WHEN @Geo AND trim(coalesce(@ParadaOrigen, '')) <> '' THEN CAST(trim(@ParadaOrigen) AS INT) END AS "@Origen",
       CASE WHEN @Geo AND trim(coalesce(@ParadaDestino, '')) <> '' THEN CAST(trim(@ParadaDestino) AS INT) END AS "@Destino",
       CASE WHEN @Geo AND trim(coalesce(@PasaPor, '')) <> '' THEN CAST(trim(@PasaPor) AS INT) END AS "@Pasa1",
       CASE WHEN @Geo AND trim(coalesce(@PasaPor2, '')) <> '' THEN CAST(trim(@PasaPor2) AS INT) END AS "@Pasa2",
       CASE WHEN @Geo AND trim(coalesce(@NoPasaPor, '')) <> '' THEN CAST(trim(@NoPasaPor) AS INT) END AS "@NoPasa",
       CASE WHEN @Geo THEN trim(coalesce(@Linea, '')) ELSE '' END AS "@CodigoLinea",
       CASE WHEN @Geo THEN trim(coalesce(@Grupo, '')) ELSE '' END AS "@CodigoGrupo",
       CASE WHEN @Geo THEN trim(coalesce(@Calidad, '')) ELSE '' END AS "@CodigoCalidad",
       CASE WHEN @Geo THEN trim(coalesce(@TipoServicio, '')) ELSE '' END AS "@CodigoTipo",
       trim(coalesce(@Pool, '')) AS "@CodigoPool";
INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId)
SELECT @Conexion, s.ServicioId
  FROM Servicios s
  LEFT JOIN Agencias ofi ON ofi.Agencia = s.AgenciaTrafico
 WHERE (CASE WHEN coalesce(@TipoFecha, 'S') = 'B' THEN s.Llegada ELSE s.Fecha END) BETWEEN @FechaDesde AND @FechaHasta
   AND (@CodigoEmpresa = '' OR s.Empresa = @CodigoEmpresa)
   AND (@CodigoOficina = '' OR s.AgenciaTrafico = @CodigoOficina OR ofi.AgenciaCabecera = @CodigoOficina)
   AND (@CodigoServicio = '' OR s.Servicio = @CodigoServicio)
   AND CASE WHEN coalesce(@VaciosLinea, '') = '1' THEN s.Estado = 'VL'
            WHEN coalesce(@FueraLinea, '') = '1' THEN s.Estado IN ('FL', 'SE')
            WHEN @CodigoEstado <> '' THEN s.Estado = @CodigoEstado
            ELSE 1 END
   AND (coalesce(@Refuerzos, '') <> '1' OR s.Refuerzo = 1)
   AND (@CodigoPool = '' OR s.Pool = @CodigoPool)
   AND (@CodigoLinea = '' OR s.Linea = @CodigoLinea)
   AND (@CodigoGrupo = '' OR s.Grupo = @CodigoGrupo)
   AND (@CodigoCalidad = '' OR s.Calidad = @CodigoCalidad)
   AND (@CodigoTipo = '' OR s.TipoServicio = @CodigoTipo)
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
   AND (@Pasa1 IS NULL OR EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @Pasa1))
   AND (@Pasa2 IS NULL OR EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @Pasa2))
   AND (@NoPasa IS NULL OR NOT EXISTS (SELECT 1 FROM RecorridosParadas rp
                                        WHERE rp.Recorrido = s.Recorrido AND rp.Parada = @NoPasa));
SELECT printf('%d', @Conexion) AS "Conexion::varchar(12)";
