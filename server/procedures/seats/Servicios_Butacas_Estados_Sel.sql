-- Servicios_Butacas_Estados_Sel(@Empresa, @Origen, @Destino, @Servicio, @Fecha)
-- The sale state of every seat of the service between two stop orders (the
-- whole journey when they are empty), from the session's seat-state table:
-- state ('D' for sale, 'S' in stock, 'R' reserved), seat, stretches sold over
-- the asked one (0: free), sale priority.
@include seats/_common/ButacasEstadosTmp.sql;
SELECT CASE WHEN trim(coalesce(@Origen, '')) = '' THEN 0 ELSE CAST(@Origen AS INTEGER) END AS "@Desde",
       CASE WHEN trim(coalesce(@Destino, '')) = '' THEN 2147483647 ELSE CAST(@Destino AS INTEGER) END AS "@Hasta";
SELECT CASE WHEN t.Vendidos > 0 THEN 'D' WHEN t.Reservados > 0 THEN 'R' WHEN t.Stock = 'S' THEN 'S' ELSE 'D' END
           AS "Estado::char(1)",
       t.Butaca AS "Butaca::int", t.Vendidos AS "Ocupada::int", t.Prioridad AS "Prioridad::int"
  FROM (SELECT b.Butaca, b.Stock, b.Prioridad,
               (SELECT count(*) FROM ButacasEstadosTmp v
                 WHERE v.Empresa = b.Empresa AND v.Servicio = b.Servicio AND v.Fecha = b.Fecha
                   AND v.Butaca = b.Butaca AND v.Tipo = 'V' AND v.OrdenDesde < @Hasta AND v.OrdenHasta > @Desde)
                   AS Vendidos,
               (SELECT count(*) FROM ButacasEstadosTmp r
                 WHERE r.Empresa = b.Empresa AND r.Servicio = b.Servicio AND r.Fecha = b.Fecha
                   AND r.Butaca = b.Butaca AND r.Tipo = 'R' AND r.OrdenDesde < @Hasta AND r.OrdenHasta > @Desde)
                   AS Reservados
          FROM ButacasEstadosTmp b
         WHERE b.Empresa = @Empresa AND b.Servicio = @Servicio AND b.Fecha = fecha(@Fecha) AND b.Tipo = 'B') t
 ORDER BY t.Butaca;
