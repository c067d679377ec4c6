-- Recorridos_Alta3(@Empresa, @Recorrido, @Ruta, @Distancia, @Comentario, @SoloEspera)
-- Saves a journey of the company, new or modified, on one of its routes with
-- the points of the session's temporary rows (journey codes are one list for
-- every company: another company's journey is not replaced). The points are
-- stops of the route in its order; a journey that dated services run may
-- only change its waits (@SoloEspera "1", the same points and minutes). The
-- total distance is the sum of the points' kilometres.
@include planning/_common/RecorridosItemsTmp.sql;
SELECT codigo(@Empresa) AS "@E", codigo(@Recorrido) AS "@C", trim(coalesce(@Ruta, '')) AS "@R";
SELECT (SELECT min(Orden) FROM RecorridosItemsTmp) AS "@Primero", (SELECT max(Orden) FROM RecorridosItemsTmp) AS "@Ultimo";
SELECT 1 AS "@refuse", 'Debe ingresar un código de recorrido' AS "@message" WHERE @C = '';
SELECT 2 AS "@refuse", 'El código de recorrido debe tener 3 caracteres' AS "@message" WHERE length(@C) <> 3;
SELECT 3 AS "@refuse", 'El código de recorrido debe ser numérico' AS "@message" WHERE @C GLOB '*[^0-9]*';
SELECT 4 AS "@refuse", 'Ese código de recorrido ya existe' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CAST(@C AS INT))
   AND NOT EXISTS (SELECT 1 FROM RecorridosEmpresas WHERE Recorrido = CAST(@C AS INT) AND Empresa = @E);
SELECT 5 AS "@refuse", 'Debe ingresar una Ruta Valida' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RutasEmpresas WHERE Empresa = @E AND Ruta = @R);
SELECT 6 AS "@refuse", 'Debe incluir al menos dos puntos para la creación del recorrido' AS "@message"
 WHERE (SELECT count(*) FROM RecorridosItemsTmp) < 2;
SELECT 7 AS "@refuse", 'La parada ' || min(t.Parada) || ' no pertenece a la ruta ' || @R AS "@message"
  FROM RecorridosItemsTmp t
 WHERE NOT t.Parada GLOB '[0-9][0-9][0-9]'
    OR NOT EXISTS (SELECT 1 FROM RutasItems i WHERE i.Empresa = @E AND i.Ruta = @R AND i.Parada = CAST(t.Parada AS INT))
HAVING count(*) > 0;
SELECT 8 AS "@refuse", 'Los puntos del recorrido deben seguir el orden de la ruta' AS "@message"
 WHERE EXISTS (SELECT 1 FROM RecorridosItemsTmp a JOIN RecorridosItemsTmp b ON b.Orden > a.Orden
                 JOIN RutasItems ia ON ia.Empresa = @E AND ia.Ruta = @R AND ia.Parada = CAST(a.Parada AS INT)
                 JOIN RutasItems ib ON ib.Empresa = @E AND ib.Ruta = @R AND ib.Parada = CAST(b.Parada AS INT)
                WHERE ib.Orden <= ia.Orden);
SELECT 9 AS "@refuse", 'La espera en la parada ' || min(Parada) || ' debe ser menor que su tiempo' AS "@message"
  FROM RecorridosItemsTmp
 WHERE Orden <> @Primero AND (Espera < 0 OR (Espera > 0 AND Espera >= Tiempo))
HAVING count(*) > 0;
SELECT 10 AS "@refuse", 'La suma de todos los tiempos debe ser mayor que 0' AS "@message"
 WHERE (SELECT sum(Tiempo) FROM RecorridosItemsTmp WHERE Orden <> @Primero) <= 0;
SELECT 11 AS "@refuse", 'Ese recorrido ya está en uso en un servicio' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Servicios WHERE Recorrido = CAST(@C AS INT))
   AND (trim(coalesce(@SoloEspera, '')) <> '1'
        OR (SELECT count(*) FROM RecorridosItemsTmp) <> (SELECT count(*) FROM RecorridosPuntos WHERE Recorrido = CAST(@C AS INT))
        OR EXISTS (SELECT 1
                     FROM (SELECT ROW_NUMBER() OVER (ORDER BY Orden) AS n, CAST(Parada AS INT) AS Parada,
                                  CASE WHEN Orden = @Primero THEN 0 ELSE Tiempo END AS Tiempo FROM RecorridosItemsTmp) t
                     LEFT JOIN RecorridosPuntos p ON p.Recorrido = CAST(@C AS INT) AND p.Orden = t.n
                    WHERE p.Parada IS NOT t.Parada OR p.Tiempo IS NOT t.Tiempo));
SELECT 'El comentario no puede tener más de 50 caracteres' AS "@raiserror" WHERE length(coalesce(@Comentario, '')) > 50;
CREATE TEMP TABLE IF NOT EXISTS RecorridosPuntosTmp (n INT, Parada INT, Tiempo INT, Espera INT, Kms REAL, Sale INT, KmsAcum REAL);
DELETE FROM RecorridosPuntosTmp;
INSERT INTO RecorridosPuntosTmp (n, Parada, Tiempo, Espera, Kms)
SELECT ROW_NUMBER() OVER (ORDER BY Orden), CAST(Parada AS INT),
       CASE WHEN Orden = @Primero THEN 0 ELSE Tiempo END,
       CASE WHEN Orden IN (@Primero, @Ultimo) THEN 0 ELSE Espera END,
       CASE WHEN Orden = @Primero THEN 0 ELSE round(Kms, 3) END
  FROM RecorridosItemsTmp;
UPDATE RecorridosPuntosTmp
   SET Sale = (SELECT sum(a.Tiempo) FROM RecorridosPuntosTmp a WHERE a.n <= RecorridosPuntosTmp.n),
       KmsAcum = (SELECT sum(a.Kms) FROM RecorridosPuntosTmp a WHERE a.n <= RecorridosPuntosTmp.n);
SELECT (SELECT Descripcion FROM Paradas WHERE Parada = (SELECT Parada FROM RecorridosPuntosTmp WHERE n = 1)) || ' - '
       || (SELECT Descripcion FROM Paradas WHERE Parada = (SELECT Parada FROM RecorridosPuntosTmp ORDER BY n DESC LIMIT 1))
       AS "@Descripcion";
INSERT INTO Recorridos (Recorrido, Descripcion)
SELECT CAST(@C AS INT), substr(@Descripcion, 1, 60) WHERE NOT EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CAST(@C AS INT));
UPDATE Recorridos SET Descripcion = substr(@Descripcion, 1, 60) WHERE Recorrido = CAST(@C AS INT);
INSERT OR IGNORE INTO RecorridosEmpresas (Recorrido, Empresa) VALUES (CAST(@C AS INT), @E);
INSERT INTO RecorridosDatos (Recorrido, Empresa, Ruta)
SELECT CAST(@C AS INT), @E, @R WHERE NOT EXISTS (SELECT 1 FROM RecorridosDatos WHERE Recorrido = CAST(@C AS INT));
UPDATE RecorridosDatos
   SET Empresa = @E, Ruta = @R, Comentario = trim(coalesce(@Comentario, '')), ModifFecha = getdate(),
       Distancia = (SELECT round(sum(Kms), 3) FROM RecorridosPuntosTmp)
 WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosKms WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosHorarios WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosParadas WHERE Recorrido = CAST(@C AS INT);
INSERT INTO RecorridosParadas (Recorrido, Orden, Parada) SELECT CAST(@C AS INT), n, Parada FROM RecorridosPuntosTmp;
INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)
SELECT CAST(@C AS INT), n, Sale - Espera, Sale, CAST(round(KmsAcum) AS INT) FROM RecorridosPuntosTmp;
INSERT INTO RecorridosKms (Recorrido, Orden, Kms) SELECT CAST(@C AS INT), n, Kms FROM RecorridosPuntosTmp;
DELETE FROM RecorridosItemsTmp;
DELETE FROM RecorridosPuntosTmp;
SELECT 0 AS Error, '' AS Mensaje;
