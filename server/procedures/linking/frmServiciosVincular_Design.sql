-- frmServiciosVincular_Design(@Empresa, @Servicio, @Fecha)
-- The link or pre-link a dated service takes part in, seen from it: one row
-- with the link's id, the other service (service 2) with its departure as
-- the board shows it, its seat map and first stop, the kind of link (P
-- pre-link, V link) and whether the company numbers its departures by
-- itself; no row when the service is in none. Then one row: whether the
-- service is marked pre-linked or linked, and the same numbering switch.
SELECT codigo(@Empresa) AS "@E";
SELECT ServicioId AS "@Id" FROM Servicios
 WHERE Empresa = @E AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT CASE WHEN coalesce((SELECT UtilizaNroOrdenAuto FROM ServiciosEnVentaOpciones WHERE Empresa = @E), '0') = '1'
            THEN 1 ELSE 0 END AS "@Auto";
SELECT v.ServiciosVinculacionId AS "ServiciosVinculacionId::int",
       @Id AS "Servicio1Id::int",
       o.ServicioId AS "Servicio2Id::int",
       o.Empresa AS "Empresa2::varchar(3)",
       o.Servicio AS "Servicio2::varchar(4)",
       strftime('%d/%m/%Y %H:%M', o.Fecha) AS "Servicio2Fecha::varchar(16)",
       CASE WHEN o.Distribucion IS NULL THEN '' ELSE printf('%d', o.Distribucion) END AS "Distribucion2::varchar(6)",
       coalesce((SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = o.Recorrido
                  ORDER BY rp.Orden LIMIT 1), '') AS "Servicio2ParadaDesde::varchar(3)",
       v.Tipo AS "VinculacionTipo::char(1)",
       @Auto AS "OrdenSalidaAuto::int"
  FROM ServiciosVinculaciones v
  JOIN Servicios o ON o.ServicioId = CASE WHEN v.Servicio1Id = @Id THEN v.Servicio2Id ELSE v.Servicio1Id END
 WHERE @Id IN (v.Servicio1Id, v.Servicio2Id);
SELECT CASE WHEN EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @Id AND VinculacionEstado IN ('P', 'V'))
            THEN '1' ELSE '0' END AS "ExisteEnPreVinculacion::varchar(1)",
       @Auto AS "OrdenSalidaAuto::int";
