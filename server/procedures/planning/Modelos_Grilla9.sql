-- Modelos_Grilla9(@Empresa, @Baja, @Pool, @Geografico, @RegionOrigen, @RegionDestino, @ParadaOrigen, @ParadaDestino, @PasaPor, @Linea, @AgenciaTrafico)
-- The models of a company, or of every company when it is empty, current
-- ones or with @Baja '1' the annulled ones, narrowed by pool and traffic
-- office (whole combo texts: the code before the first blank counts; a head
-- office lists its offices' models too) and, with @Geografico '1', by the
-- provinces of the journey's first and last stops, those stops, a stop it
-- passes through and the line. Columns are the board's; those it only reads
-- are hidden (HD_).
SELECT coalesce(@Geografico, '') = '1' AS "@Geo";
SELECT codigo(@Empresa) AS "@CodigoEmpresa",
       codigo(@Pool) AS "@CodigoPool",
       codigo(@AgenciaTrafico) AS "@CodigoOficina",
       CASE WHEN @Geo THEN upper(trim(coalesce(@RegionOrigen, ''))) ELSE '' END AS "@ProvOrigen",
       CASE WHEN @Geo THEN upper(trim(coalesce(@RegionDestino, ''))) ELSE '' END AS "@ProvDestino",
       CASE WHEN @Geo AND trim(coalesce(@ParadaOrigen, '')) <> '' THEN CAST(trim(@ParadaOrigen) AS INT) END AS "@Origen",
       CASE WHEN @Geo AND trim(coalesce(@ParadaDestino, '')) <> '' THEN CAST(trim(@ParadaDestino) AS INT) END AS "@Destino",
       CASE WHEN @Geo AND trim(coalesce(@PasaPor, '')) <> '' THEN CAST(trim(@PasaPor) AS INT) END AS "@Pasa",
       CASE WHEN @Geo THEN trim(coalesce(@Linea, '')) ELSE '' END AS "@CodigoLinea",
       CASE WHEN trim(coalesce(@Baja, '')) = '1' THEN 1 ELSE 0 END AS "@Anulados",
       date(getdate()) AS "@Hoy";
WITH Extremos AS (
    SELECT Recorrido, min(Orden) AS Primero, max(Orden) AS Ultimo FROM RecorridosParadas GROUP BY Recorrido)
SELECT m.Empresa AS "Emp",
       m.Modelo AS "Codigo",
       m.Hora AS "Hora",
       '' AS "Est.",
       CASE WHEN m.Recorrido IS NULL THEN '' ELSE printf('%03d', m.Recorrido) END AS "Reco::varchar(3)",
       coalesce(po.Abreviatura, '') AS "Ori::varchar(10)",
       coalesce(pd.Abreviatura, '') AS "Des::varchar(10)",
       CASE WHEN m.Meses GLOB '*1*' AND m.Meses <> '111111111111' THEN 'T' ELSE '' END AS "Tem::varchar(1)",
       coalesce(m.Calidad, '') AS "Calidad::varchar(2)",
       CASE WHEN m.Distribucion IS NULL THEN '' ELSE printf('%02d', m.Distribucion) END AS "Plano::varchar(2)",
       coalesce(m.Clase, '') AS "Clase::varchar(3)",
       m.Comentario AS "Com.",
       m.OrdenSalida AS "Orden de Salida",
       m.NroOrdenSalida AS "Nro. Orden",
       coalesce(m.PlantillaReintegro, '') AS "Plant Reinteg::varchar(3)",
       coalesce(m.Linea, '') AS "Linea::varchar(4)",
       coalesce(m.Pool, '') AS "Pool::varchar(6)",
       coalesce(m.InfoPlantilla, '') AS "Caract Servicio::varchar(3)",
       coalesce((SELECT CASE WHEN pv.Modelo1 = m.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END
                   FROM ModelosPreVinculaciones pv
                  WHERE pv.Empresa = m.Empresa AND m.Modelo IN (pv.Modelo1, pv.Modelo2)), '') AS "Modelo PreVinc.::varchar(4)",
       coalesce(m.Vuelta, '') AS "Vuelta::varchar(4)",
       coalesce((SELECT v.Hora FROM Modelos v WHERE v.Empresa = m.Empresa AND v.Modelo = m.Vuelta), '') AS "VueltaHora::varchar(5)",
       m.VigenciaDesde AS "Desde",
       m.VigenciaHasta AS "Fin Servicio",
       m.BajaFecha AS "Fecha Baja::datetime",
       m.BajaUsuario AS "Usuario Baja",
       m.BajaComentario AS "Comentario Baja",
       CASE WHEN m.PVAutomatica THEN '1' ELSE '0' END AS "HD_PVAutomatica::varchar(1)",
       '' AS "PVAutom",
       m.Estado AS "HD_Est",
       m.Ida AS "HD_Ida",
       m.ModeloId AS "HD_Id",
       m.Generacion AS "HD_Generacion",
       (SELECT count(*) FROM Servicios s WHERE s.Empresa = m.Empresa AND s.Servicio = m.Modelo) AS "HD_TieneServicio",
       coalesce(svo.UtilizaNroOrdenAuto, '0') AS "HD_OrdenSalidaAuto::varchar(1)",
       CASE WHEN m.Anulado = 0 AND date(m.VigenciaHasta) BETWEEN @Hoy
                 AND date(@Hoy, '+' || coalesce(o.DiasAlarmaVigencia, 30) || ' days') THEN '1' ELSE '0' END
           AS "HD_AlarmaVigencia::varchar(1)",
       coalesce(o.PermiteIdaSinVuelta, 1) AS "HD_PermiteIdaSinVuelta::bit"
  FROM Modelos m
  LEFT JOIN Extremos x ON x.Recorrido = m.Recorrido
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = m.Recorrido AND rpo.Orden = x.Primero
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = m.Recorrido AND rpd.Orden = x.Ultimo
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
  LEFT JOIN PlanificacionOpciones o ON o.Empresa = m.Empresa
  LEFT JOIN ServiciosEnVentaOpciones svo ON svo.Empresa = m.Empresa
 WHERE (@CodigoEmpresa = '' OR m.Empresa = @CodigoEmpresa)
   AND m.Anulado = @Anulados
   AND (@CodigoPool = '' OR m.Pool = @CodigoPool)
   AND (@CodigoOficina = '' OR m.AgenciaTrafico = @CodigoOficina
        OR m.AgenciaTrafico IN (SELECT a.Agencia FROM Agencias a WHERE a.AgenciaCabecera = @CodigoOficina))
   AND (@ProvOrigen = '' OR EXISTS (SELECT 1 FROM Regiones g WHERE g.Region = @ProvOrigen AND g.Descripcion = po.Provincia))
   AND (@ProvDestino = '' OR EXISTS (SELECT 1 FROM Regiones g WHERE g.Region = @ProvDestino AND g.Descripcion = pd.Provincia))
   AND (@Origen IS NULL OR rpo.Parada = @Origen)
   AND (@Destino IS NULL OR rpd.Parada = @Destino)
   AND (@Pasa IS NULL OR EXISTS (SELECT 1 FROM RecorridosParadas p WHERE p.Recorrido = m.Recorrido AND p.Parada = @Pasa))
   AND (@CodigoLinea = '' OR m.Linea = @CodigoLinea)
 ORDER BY m.Empresa, m.Hora, m.Modelo;
