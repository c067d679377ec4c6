-- Modelos_Reporte(@Empresa, @Baja, @RegionOrigen = NULL, @RegionDestino = NULL)
-- The models of a company for the printed list: the enabled ones (@Baja
-- "0") or the annulled ones ("1"), narrowed by the province of the first
-- and of the last stop (blank: any).
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END AS "@E", CASE WHEN trim(coalesce(@Baja, '')) = '1' THEN 1 ELSE 0 END AS "@B",
       trim(coalesce(@RegionOrigen, '')) AS "@RO", trim(coalesce(@RegionDestino, '')) AS "@RD";
SELECT m.Modelo AS "Modelo::char(4)", m.Hora AS "Hora::varchar(5)", printf('%03d', m.Recorrido) AS "Recorrido::char(3)",
       coalesce(po.Descripcion, '') AS "Origen::varchar(50)", coalesce(pd.Descripcion, '') AS "Destino::varchar(50)",
       coalesce(CAST(m.Distribucion AS TEXT), '') AS "Plano::varchar(6)", coalesce(m.Calidad, '') AS "Calidad::varchar(2)",
       CASE WHEN upper(m.Estado) = 'AC' THEN 'Activo' ELSE 'Inactivo' END AS "Estado::varchar(8)",
       m.Dias AS "Dias::char(7)",
       strftime('%d/%m/%Y', m.VigenciaDesde) AS "Desde::varchar(10)", strftime('%d/%m/%Y', m.VigenciaHasta) AS "Hasta::varchar(10)"
  FROM Modelos m
  LEFT JOIN (SELECT Recorrido, min(Orden) AS Primero, max(Orden) AS Ultimo FROM RecorridosParadas GROUP BY Recorrido) x
         ON x.Recorrido = m.Recorrido
  LEFT JOIN RecorridosParadas ro ON ro.Recorrido = m.Recorrido AND ro.Orden = x.Primero
  LEFT JOIN Paradas po ON po.Parada = ro.Parada
  LEFT JOIN RecorridosParadas rd ON rd.Recorrido = m.Recorrido AND rd.Orden = x.Ultimo
  LEFT JOIN Paradas pd ON pd.Parada = rd.Parada
 WHERE m.Empresa = @E AND m.Anulado = @B
   AND (@RO = '' OR po.Provincia = (SELECT Descripcion FROM Regiones WHERE Region = @RO))
   AND (@RD = '' OR pd.Provincia = (SELECT Descripcion FROM Regiones WHERE Region = @RD))
 ORDER BY m.Modelo;
