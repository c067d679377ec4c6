-- Rutas_Alta(@Empresa, @Ruta, @Distancia, @Comentario, @Ida)
-- Saves a route, new or modified, with the stops of the session's temporary
-- rows, in their order. Every stop must exist and come once, every stop
-- after the first needs a distance, and a stop that journeys run on the
-- route use cannot leave it.
@include planning/_common/RutasItemsTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Ruta, '')) AS "@R";
SELECT 1 AS "@refuse", 'Debe ingresar un código de ruta' AS "@message" WHERE @R = '';
SELECT 2 AS "@refuse", 'El código de ruta debe tener al menos dos caracteres' AS "@message" WHERE length(@R) <> 2;
SELECT 3 AS "@refuse", 'El código de ruta no puede contener los caracteres ~ ni ''' AS "@message"
 WHERE instr(@R, '~') > 0 OR instr(@R, '''') > 0;
SELECT 4 AS "@refuse", 'No existe la empresa ' || @E AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 5 AS "@refuse", 'Debe ingresar al menos dos paradas' AS "@message"
 WHERE (SELECT count(*) FROM RutasItemsTmp WHERE Empresa = @E AND Ruta = @R) < 2;
SELECT 6 AS "@refuse", 'Debe ingresar una parada válida en la posición ' || min(Orden) AS "@message"
  FROM RutasItemsTmp t
 WHERE t.Empresa = @E AND t.Ruta = @R
   AND (NOT substr(t.Parada, 1, 3) GLOB '[0-9][0-9][0-9]'
        OR NOT EXISTS (SELECT 1 FROM Paradas p WHERE p.Parada = CAST(substr(t.Parada, 1, 3) AS INT)))
HAVING count(*) > 0;
SELECT 7 AS "@refuse", 'La parada ' || substr(min(Parada), 1, 3) || ' está más de una vez en la ruta' AS "@message"
  FROM (SELECT Parada FROM RutasItemsTmp WHERE Empresa = @E AND Ruta = @R
         GROUP BY CAST(substr(Parada, 1, 3) AS INT) HAVING count(*) > 1)
HAVING count(*) > 0;
SELECT 8 AS "@refuse", 'Debe ingresar una distancia válida' AS "@message"
 WHERE EXISTS (SELECT 1 FROM RutasItemsTmp t
                WHERE t.Empresa = @E AND t.Ruta = @R AND coalesce(t.Distancia, 0) <= 0
                  AND t.Orden > (SELECT min(Orden) FROM RutasItemsTmp WHERE Empresa = @E AND Ruta = @R));
SELECT 9 AS "@refuse", 'La parada ' || printf('%03d', min(rp.Parada)) || ' es utilizada por el recorrido '
       || printf('%03d', min(d.Recorrido)) || ' y no puede quitarse de la ruta' AS "@message"
  FROM RecorridosDatos d
  JOIN RecorridosParadas rp ON rp.Recorrido = d.Recorrido
 WHERE d.Empresa = @E AND d.Ruta = @R
   AND NOT EXISTS (SELECT 1 FROM RutasItemsTmp t
                    WHERE t.Empresa = @E AND t.Ruta = @R AND CAST(substr(t.Parada, 1, 3) AS INT) = rp.Parada)
HAVING count(*) > 0;
SELECT 'El comentario no puede tener más de 50 caracteres' AS "@raiserror" WHERE length(coalesce(@Comentario, '')) > 50;
INSERT INTO RutasEmpresas (Empresa, Ruta, AltaFecha, AltaUsuario)
SELECT @E, @R, getdate(), '' WHERE NOT EXISTS (SELECT 1 FROM RutasEmpresas WHERE Empresa = @E AND Ruta = @R);
UPDATE RutasEmpresas
   SET Distancia = (SELECT round(sum(CASE WHEN t.Orden = (SELECT min(Orden) FROM RutasItemsTmp
                                                         WHERE Empresa = @E AND Ruta = @R) THEN 0
                                          ELSE t.Distancia END), 3)
                      FROM RutasItemsTmp t WHERE t.Empresa = @E AND t.Ruta = @R),
       Comentario = trim(coalesce(@Comentario, '')),
       Ida = CASE WHEN trim(coalesce(@Ida, '')) = '1' THEN 1 ELSE 0 END
 WHERE Empresa = @E AND Ruta = @R;
DELETE FROM RutasItems WHERE Empresa = @E AND Ruta = @R;
INSERT INTO RutasItems (Empresa, Ruta, Orden, Parada, Distancia)
SELECT @E, @R, ROW_NUMBER() OVER (ORDER BY t.Orden), CAST(substr(t.Parada, 1, 3) AS INT),
       CASE WHEN t.Orden = (SELECT min(Orden) FROM RutasItemsTmp WHERE Empresa = @E AND Ruta = @R) THEN 0
            ELSE round(t.Distancia, 3) END
  FROM RutasItemsTmp t WHERE t.Empresa = @E AND t.Ruta = @R
 ORDER BY t.Orden;
DELETE FROM RutasItemsTmp;
SELECT 0 AS Error, '' AS Mensaje;
