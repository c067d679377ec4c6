-- Servicios_Vincular_Verifica_Recorrido(@Empresa1, @Servicio1, @Fecha1, @Empresa2, @Servicio2, @Fecha2)
-- Whether service 2 can travel on the coach of service 1 (departures
-- written day first, 'dd/mm/yyyy hh:nn'): both exist and are of one
-- company, service 2 is linked to no other, and it starts at a stop of
-- service 1's journey before its last one. One Error/Mensaje row.
SELECT trim(coalesce(@Fecha1, '')) AS "@T1", trim(coalesce(@Fecha2, '')) AS "@T2";
SELECT substr(@T1, 7, 4) || '-' || substr(@T1, 4, 2) || '-' || substr(@T1, 1, 2) || ' ' || substr(@T1, 12, 5) || ':00' AS "@F1",
       substr(@T2, 7, 4) || '-' || substr(@T2, 4, 2) || '-' || substr(@T2, 1, 2) || ' ' || substr(@T2, 12, 5) || ':00' AS "@F2";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa1) AND Servicio = trim(coalesce(@Servicio1, ''))
                                          AND Fecha = @F1) AS "@S1",
       (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa2) AND Servicio = trim(coalesce(@Servicio2, ''))
                                          AND Fecha = @F2) AS "@S2";
SELECT 1 AS "@refuse", 'No existe el servicio ' || trim(coalesce(@Servicio1, '')) AS "@message" WHERE @S1 IS NULL;
SELECT 2 AS "@refuse", 'No existe el servicio ' || trim(coalesce(@Servicio2, '')) AS "@message" WHERE @S2 IS NULL;
SELECT 3 AS "@refuse", 'Un servicio no puede vincularse consigo mismo' AS "@message" WHERE @S1 = @S2;
SELECT 4 AS "@refuse", 'Los servicios a vincular deben ser de la misma empresa' AS "@message"
 WHERE codigo(@Empresa1) <> codigo(@Empresa2);
SELECT 5 AS "@refuse", 'El servicio ' || trim(@Servicio2) || ' ya se encuentra vinculado a otro servicio' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @S2 AND VinculacionEstado <> '');
SELECT (SELECT Recorrido FROM Servicios WHERE ServicioId = @S1) AS "@R1", (SELECT Recorrido FROM Servicios WHERE ServicioId = @S2) AS "@R2";
SELECT 6 AS "@refuse", 'El recorrido del servicio ' || trim(@Servicio2) || ' no parte de una parada del recorrido del servicio '
       || trim(@Servicio1) AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RecorridosParadas a
                    WHERE a.Recorrido = @R1 AND a.Orden < (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @R1)
                      AND a.Parada = (SELECT b.Parada FROM RecorridosParadas b WHERE b.Recorrido = @R2 ORDER BY b.Orden LIMIT 1));
SELECT 0 AS Error, '' AS Mensaje;
