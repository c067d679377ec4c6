-- After Camino_Buscar.sql: sets @Camino to the journey found, or to a new
-- one made from CaminoTmp (on route @RutaCamino, its kilometres from @Base or
-- else @Kms to the last stop), and names @Empresa among its companies; all
-- of it only when @Grabar.
SELECT coalesce(@Existente, (SELECT max(Recorrido) + 1 FROM Recorridos)) AS "@Camino",
       @Existente IS NULL AND @Grabar AS "@Crear";
INSERT INTO Recorridos (Recorrido, Descripcion)
SELECT @Camino, (SELECT Descripcion FROM Paradas WHERE Parada = @Primera) || ' - '
                || (SELECT Descripcion FROM Paradas WHERE Parada = @UltimaParada) WHERE @Crear;
INSERT INTO RecorridosRutas (Recorrido, Ruta) SELECT @Camino, @RutaCamino WHERE @Crear;
INSERT OR IGNORE INTO RecorridosEmpresas (Recorrido, Empresa) SELECT @Camino, trim(@Empresa) WHERE @Grabar;
INSERT INTO RecorridosParadas (Recorrido, Orden, Parada) SELECT @Camino, Orden, Parada FROM CaminoTmp WHERE @Crear;
INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)
SELECT @Camino, c.Orden, CASE WHEN c.Orden = 1 THEN 0 ELSE c.Salida - c.Espera END, c.Salida,
       CASE WHEN c.Orden = 1 THEN 0
            WHEN @Base IS NULL THEN CASE WHEN c.Orden = @Ultima THEN @Kms ELSE 0 END
            ELSE coalesce((SELECT h.Kms FROM RecorridosParadas p JOIN RecorridosHorarios h ON h.Recorrido = p.Recorrido AND h.Orden = p.Orden
                            WHERE p.Recorrido = @Base AND p.Parada = c.Parada), 0)
                 - (SELECT h.Kms FROM RecorridosParadas p JOIN RecorridosHorarios h ON h.Recorrido = p.Recorrido AND h.Orden = p.Orden
                     WHERE p.Recorrido = @Base AND p.Parada = @Primera) END
  FROM CaminoTmp c WHERE @Crear;
