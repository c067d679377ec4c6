-- frmModelosAsignarVuelta_Design(@Empresa, @Destino, @Origen)
-- The models of a company that may be the return of an outbound model whose
-- journey goes from @Origen to @Destino (each a stop's code or its short
-- name): the models in force and pre-linked with none whose journey starts
-- at @Destino and ends at @Origen, paired with none or the return of an
-- outbound model, which the hidden column VueltaDe names (the dialog offers
-- such a return only to its own outbound model), by departure time.
SELECT codigo(@Empresa) AS "@E";
SELECT (SELECT Parada FROM Paradas WHERE printf('%03d', Parada) = trim(coalesce(@Destino, ''))
                                      OR CAST(Parada AS TEXT) = trim(coalesce(@Destino, ''))
                                      OR upper(Abreviatura) = upper(trim(coalesce(@Destino, ''))) LIMIT 1) AS "@Desde",
       (SELECT Parada FROM Paradas WHERE printf('%03d', Parada) = trim(coalesce(@Origen, ''))
                                      OR CAST(Parada AS TEXT) = trim(coalesce(@Origen, ''))
                                      OR upper(Abreviatura) = upper(trim(coalesce(@Origen, ''))) LIMIT 1) AS "@Hasta";
SELECT m.Modelo AS "Servicio::varchar(4)",
       m.Hora AS "Hora::varchar(5)",
       printf('%d', m.Recorrido) AS "Camino::varchar(6)",
       coalesce(r.Descripcion, '') AS "Recorrido::varchar(60)",
       m.Descripcion AS "Descripción::varchar(60)",
       m.Estado AS "Est::varchar(2)",
       trim(coalesce(m.Vuelta, '')) AS "HD_VueltaDe::varchar(4)"
  FROM Modelos m
  JOIN Recorridos r ON r.Recorrido = m.Recorrido
 WHERE m.Empresa = @E AND m.Anulado = 0
   AND (trim(coalesce(m.Vuelta, '')) = ''
        OR (m.Ida = 0 AND EXISTS (SELECT 1 FROM Modelos o WHERE o.Empresa = m.Empresa AND o.Modelo = trim(m.Vuelta)
                                                         AND o.Ida = 1 AND trim(coalesce(o.Vuelta, '')) = m.Modelo)))
   AND NOT EXISTS (SELECT 1 FROM ModelosPreVinculaciones pv WHERE pv.Empresa = m.Empresa AND m.Modelo IN (pv.Modelo1, pv.Modelo2))
   AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido ORDER BY rp.Orden LIMIT 1) = @Desde
   AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido ORDER BY rp.Orden DESC LIMIT 1) = @Hasta
 ORDER BY m.Hora, m.Modelo;
