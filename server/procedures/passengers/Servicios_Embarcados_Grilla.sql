-- Servicios_Embarcados_Grilla(@Empresa, @Desde, @Hasta, @Opcion)
-- The services of company @Empresa leaving from @Desde to @Hasta with their
-- sold and boarded counts: Ven tickets sold for it, Stk seats in stock, Pro
-- sold tickets that boarded, S/P sold tickets that did not, O/S boardings of
-- tickets of other services, open tickets, passes and numbers without a
-- sale, Emb every boarding, Dif boarded less sold; Estado 1 when its boarded
-- list was saved, EstEmb its boarding state. @Opcion "0" the services with a
-- saved list, "1" those without, "2" all.
WITH Lista AS (
    SELECT s.ServicioId, s.Servicio, s.Fecha, s.Recorrido, s.Calidad, s.Empresa, s.Embarque,
           (SELECT count(*) FROM Boletos b WHERE b.ServicioId = s.ServicioId AND b.Vendido = 1 AND b.Anulado = 0
                                             AND b.Devuelto = 0) AS Ven,
           (SELECT count(*) FROM ServiciosButacas sb WHERE sb.ServicioId = s.ServicioId AND sb.AgenciaStock IS NOT NULL) AS Stk,
           (SELECT count(*) FROM BoletosEmbarcados e JOIN Boletos b ON b.Empresa = e.Empresa AND b.Boleto = e.Boleto
             WHERE e.ServicioId = s.ServicioId AND e.EsAbono = 0 AND b.ServicioId = s.ServicioId AND b.Vendido = 1
               AND b.Anulado = 0 AND b.Devuelto = 0) AS Pro,
           (SELECT count(*) FROM BoletosEmbarcados e WHERE e.ServicioId = s.ServicioId) AS Emb,
           EXISTS (SELECT 1 FROM ServiciosEmbarcados x WHERE x.ServicioId = s.ServicioId) AS Procesado
      FROM Servicios s
     WHERE s.Empresa = codigo(@Empresa) AND s.Fecha BETWEEN fecha(@Desde) AND fecha(@Hasta)
       AND s.Estado IN ('AC', 'IN'))
SELECT trim(l.Servicio) AS "Servicio",
       strftime('%d/%m/%Y %H:%M', l.Fecha) AS "Fecha Servicio",
       coalesce((SELECT trim(p.Descripcion) FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                  WHERE rp.Recorrido = l.Recorrido ORDER BY rp.Orden LIMIT 1), '') AS "Origen",
       coalesce((SELECT trim(p.Descripcion) FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                  WHERE rp.Recorrido = l.Recorrido ORDER BY rp.Orden DESC LIMIT 1), '') AS "Destino",
       coalesce((SELECT trim(c.Descripcion) FROM CalidadesServicios c WHERE c.Empresa = l.Empresa AND c.Calidad = l.Calidad),
                trim(coalesce(l.Calidad, ''))) AS "Calidad",
       l.Ven AS "Ven::int", l.Stk AS "Stk::int", l.Pro AS "Pro::int", l.Ven - l.Pro AS "S/P::int",
       l.Emb - l.Pro AS "O/S::int", l.Emb AS "Emb::int", l.Emb - l.Ven AS "Dif::int",
       '' AS "Est",
       CASE WHEN l.Procesado THEN 1 ELSE 0 END AS "Estado::int",
       l.Embarque AS "EstEmb"
  FROM Lista l
 WHERE (trim(coalesce(@Opcion, '')) = '0' AND l.Procesado) OR (trim(coalesce(@Opcion, '')) = '1' AND NOT l.Procesado)
    OR trim(coalesce(@Opcion, '')) = '2'
 ORDER BY l.Fecha, l.Servicio;
