-- The journey of the stops in CaminoTmp (Orden, Parada, Minutos from the
-- previous stop, Espera; of @Empresa): fills their departure minutes and sets
-- @Ultima (the last order), @Primera and @UltimaParada, @Existente (a journey
-- that runs exactly these stops and times), @Base (one that runs all of them
-- in that order, to take the kilometres from) and @Kms (the company's
-- distance from the first stop to the last).
UPDATE CaminoTmp SET Salida = (SELECT sum(c.Minutos) FROM CaminoTmp c WHERE c.Orden <= CaminoTmp.Orden);
SELECT max(Orden) AS "@Ultima" FROM CaminoTmp;
SELECT Parada AS "@Primera" FROM CaminoTmp WHERE Orden = 1;
SELECT Parada AS "@UltimaParada" FROM CaminoTmp WHERE Orden = @Ultima;
SELECT r.Recorrido AS "@Existente" FROM Recorridos r
 WHERE (SELECT count(*) FROM RecorridosParadas x WHERE x.Recorrido = r.Recorrido) = @Ultima
   AND NOT EXISTS (SELECT 1 FROM CaminoTmp c
                     LEFT JOIN RecorridosParadas p ON p.Recorrido = r.Recorrido AND p.Orden = c.Orden
                     LEFT JOIN RecorridosHorarios h ON h.Recorrido = r.Recorrido AND h.Orden = c.Orden
                    WHERE p.Parada IS NOT c.Parada OR h.MinutosSalida IS NOT c.Salida
                       OR (c.Orden > 1 AND h.MinutosSalida - h.MinutosLlegada IS NOT c.Espera))
 ORDER BY r.Recorrido LIMIT 1;
SELECT b.Recorrido AS "@Base" FROM RecorridosParadas b
  JOIN RecorridosHorarios hb ON hb.Recorrido = b.Recorrido AND hb.Orden = b.Orden
  JOIN RecorridosParadas u ON u.Recorrido = b.Recorrido AND u.Parada = @UltimaParada AND u.Orden > b.Orden
  JOIN RecorridosHorarios hu ON hu.Recorrido = u.Recorrido AND hu.Orden = u.Orden
 WHERE b.Parada = @Primera AND hu.Kms > hb.Kms
   AND (SELECT count(*) FROM CaminoTmp c JOIN RecorridosParadas x ON x.Recorrido = b.Recorrido AND x.Parada = c.Parada) = @Ultima
 ORDER BY b.Recorrido LIMIT 1;
SELECT Kms AS "@Kms" FROM Distancias WHERE Empresa = trim(@Empresa) AND Origen = @Primera AND Destino = @UltimaParada;
