-- Modelos_Reporte(@Empresa, @Baja, @RegionOrigen, @RegionDestino)
-- The rows of the models listing: the models of a company (its code), the
-- current ones or with @Baja '1' the annulled ones, narrowed by the
-- provinces of the journey's first and last stops (blank: any), by
-- departure time.
SELECT upper(trim(coalesce(@Empresa, ''))) AS "@CodigoEmpresa",
       CASE WHEN trim(coalesce(@Baja, '')) = '1' THEN 1 ELSE 0 END AS "@Anulados",
       upper(trim(coalesce(@RegionOrigen, ''))) AS "@ProvOrigen",
       upper(trim(coalesce(@RegionDestino, ''))) AS "@ProvDestino";
WITH Extremos AS (
    SELECT Recorrido, min(Orden) AS Primero, max(Orden) AS Ultimo FROM RecorridosParadas GROUP BY Recorrido
)
SELECT m.Modelo AS "Codigo::char(4)", m.Hora AS "Hora::varchar(5)",
       coalesce(printf('%03d', m.Recorrido), '') AS "Reco::varchar(3)",
       coalesce(r.Descripcion, m.Descripcion) AS "Recorrido::varchar(60)",
       coalesce(po.Abreviatura, '') AS "Ori::varchar(6)", coalesce(pd.Abreviatura, '') AS "Des::varchar(6)",
       strftime('%d/%m/%Y', m.VigenciaDesde) AS "Desde::varchar(10)",
       strftime('%d/%m/%Y', m.VigenciaHasta) AS "Hasta::varchar(10)",
       (CASE WHEN substr(m.Dias, 1, 1) = '1' THEN 'D' ELSE '-' END || CASE WHEN substr(m.Dias, 2, 1) = '1' THEN 'L' ELSE '-' END
        || CASE WHEN substr(m.Dias, 3, 1) = '1' THEN 'M' ELSE '-' END || CASE WHEN substr(m.Dias, 4, 1) = '1' THEN 'M' ELSE '-' END
        || CASE WHEN substr(m.Dias, 5, 1) = '1' THEN 'J' ELSE '-' END || CASE WHEN substr(m.Dias, 6, 1) = '1' THEN 'V' ELSE '-' END
        || CASE WHEN substr(m.Dias, 7, 1) = '1' THEN 'S' ELSE '-' END) AS "Dias::varchar(7)",
       CASE WHEN m.Distribucion IS NULL THEN '' ELSE printf('%02d', m.Distribucion) END AS "Plano::varchar(2)", coalesce(m.Clase, '') AS "Clase::varchar(3)",
       m.Estado AS "Est::char(2)", coalesce(m.Vuelta, '') AS "Vuelta::varchar(4)"
  FROM Modelos m
  LEFT JOIN Recorridos r ON r.Recorrido = m.Recorrido
  LEFT JOIN Extremos x ON x.Recorrido = m.Recorrido
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = m.Recorrido AND rpo.Orden = x.Primero
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = m.Recorrido AND rpd.Orden = x.Ultimo
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
 WHERE m.Empresa = @CodigoEmpresa AND m.Anulado = @Anulados
   AND (@ProvOrigen = '' OR EXISTS (SELECT 1 FROM Regiones g WHERE g.Region = @ProvOrigen AND g.Descripcion = po.Provincia))
   AND (@ProvDestino = '' OR EXISTS (SELECT 1 FROM Regiones g WHERE g.Region = @ProvDestino AND g.Descripcion = pd.Provincia))
 ORDER BY m.Hora, m.Modelo;
