-- Servicios_Adicional_Crear20(@Empresa, @Servicio, @FechaOrigen, @FechaNueva, @Distribucion, @Calidad, @Usuario, @Agencia, @CopiarStock, @CopiarComentarios, @Plantilla, @CopiarInhabilitadas, @CopiarPasajeros, @Clase)
-- Creates an extra service from a source service (departures day first)
-- over the session's journey rows, with the staged payment forms, discounts,
-- stock seats and comments. Answers one row (code, text, ServicioId) and
-- then the seats that cannot be stocked on the new seat map: code 0 with the
-- new code, 2 while the kilometres of the journey are unknown, 4 for seats
-- the new seat map does not have, others refused.
CREATE TEMP TABLE IF NOT EXISTS RecorridosItemsTmp (Orden INT, Parada TEXT, Tiempo INT, Kms REAL, Espera INT);
CREATE TEMP TABLE IF NOT EXISTS FormasPagosServiciosTmp (Empresa TEXT, Forma TEXT, Descuenta TEXT, Acumula TEXT);
CREATE TEMP TABLE IF NOT EXISTS DescuentosServiciosTmp (Empresa TEXT NOT NULL, Tipo TEXT NOT NULL);
CREATE TEMP TABLE IF NOT EXISTS StockTmp (Empresa TEXT, Servicio TEXT, Fecha TEXT, Origen TEXT, Destino TEXT, Asiento TEXT,
                                          Agencia TEXT, Comentario TEXT, TipoStock TEXT);
CREATE TEMP TABLE IF NOT EXISTS ServiciosComentariosTmp (
    Empresa TEXT, Servicio TEXT, Fecha TEXT, AltaFecha TEXT, Usuario TEXT, HojaRuta TEXT, Comentario TEXT,
    Agencia TEXT, Orden INT, Sel TEXT);
CREATE TEMP TABLE IF NOT EXISTS CaminoTmp (Orden INT PRIMARY KEY, Parada INT, Minutos INT, Espera INT, Salida INT);
DELETE FROM CaminoTmp;
INSERT INTO CaminoTmp (Orden, Parada, Minutos, Espera) SELECT Orden, Parada, CASE WHEN Orden = 1 THEN 0 ELSE Tiempo END, Espera
  FROM RecorridosItemsTmp ORDER BY Orden;
UPDATE CaminoTmp SET Salida = (SELECT sum(c.Minutos) FROM CaminoTmp c WHERE c.Orden <= CaminoTmp.Orden);
SELECT trim(@Empresa) AS "@E", 'A' || substr(trim(@Servicio), 2, 3) AS "@CodigoNuevo",
       substr(@FechaOrigen, 7, 4) || '-' || substr(@FechaOrigen, 4, 2) || '-' || substr(@FechaOrigen, 1, 2) || ' '
       || substr(trim(@FechaOrigen), 12, 5) || ':00' AS "@Salida",
       datetime(substr(@FechaNueva, 7, 4) || '-' || substr(@FechaNueva, 4, 2) || '-' || substr(@FechaNueva, 1, 2) || ' '
       || substr(trim(@FechaNueva), 12, 5) || ':00') AS "@SalidaNueva",
       CAST(trim(coalesce(@Distribucion, '')) AS INT) AS "@Plano";
SELECT ServicioId AS "@Id", Clase AS "@ClaseOrigen" FROM Servicios WHERE Empresa = @E AND Servicio = trim(@Servicio) AND Fecha = @Salida;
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
SELECT Kms AS "@Kms" FROM Distancias WHERE Empresa = @E AND Origen = @Primera AND Destino = @UltimaParada;
CREATE TEMP TABLE IF NOT EXISTS ButacasRechazadasTmp (Butaca TEXT);
DELETE FROM ButacasRechazadasTmp;
INSERT INTO ButacasRechazadasTmp (Butaca)
SELECT t.Asiento FROM StockTmp t
 WHERE @CopiarStock = '1' AND t.TipoStock = 'S'
   AND NOT EXISTS (SELECT 1 FROM DistribucionesButacas d WHERE d.Empresa = @E AND d.Distribucion = @Plano AND d.Color <> 255
                      AND trim(d.Texto) = t.Asiento);
SELECT CASE
         WHEN @Id IS NULL THEN 1
         WHEN @SalidaNueva IS NULL THEN 5
         WHEN coalesce(@Ultima, 0) < 2 THEN 6
         WHEN NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @E AND Distribucion = @Plano) THEN 7
         WHEN @Existente IS NULL AND @Base IS NULL AND @Kms IS NULL THEN 2
         WHEN EXISTS (SELECT 1 FROM ButacasRechazadasTmp) THEN 4
         WHEN EXISTS (SELECT 1 FROM Servicios WHERE Empresa = @E AND Servicio = @CodigoNuevo AND Fecha = @SalidaNueva) THEN 3
         ELSE 0 END AS "@Error";
-- The journey, made when none runs these stops and times.
SELECT coalesce(@Existente, (SELECT max(Recorrido) + 1 FROM Recorridos)) AS "@Camino",
       @Existente IS NULL AND @Error = 0 AS "@Crear";
INSERT INTO Recorridos (Recorrido, Descripcion)
SELECT @Camino, (SELECT Descripcion FROM Paradas WHERE Parada = @Primera) || ' - '
                || (SELECT Descripcion FROM Paradas WHERE Parada = @UltimaParada) WHERE @Crear;
INSERT INTO RecorridosRutas (Recorrido, Ruta)
SELECT @Camino, coalesce((SELECT Ruta FROM ServiciosParadasHorarios WHERE ServicioId = @Id LIMIT 1), 0) WHERE @Crear;
INSERT OR IGNORE INTO RecorridosEmpresas (Recorrido, Empresa) SELECT @Camino, @E WHERE @Error = 0;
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
-- The service.
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea,
                       Grupo, Pool, Calidad, TipoServicio, Refuerzo, Promocion, PromocionTipo, IdaVuelta, IdaVueltaTipo, TarifaTipo,
                       EsIda, InfoPlantilla, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, AltaFecha, AltaUsuario)
SELECT Empresa, @CodigoNuevo, @SalidaNueva, 'RE', CASE WHEN trim(coalesce(@Clase, '')) = '' THEN Clase ELSE trim(@Clase) END,
       @Camino, @Plano, 'AC',
       datetime(@SalidaNueva, '+' || (SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = @Camino) || ' minutes'),
       CASE WHEN trim(coalesce(@Agencia, '')) = '' THEN AgenciaTrafico ELSE AgenciaTrafico END, Linea, Grupo, Pool,
       CASE WHEN trim(coalesce(@Calidad, '')) = '' THEN NULL ELSE trim(@Calidad) END, TipoServicio, 1,
       Promocion, PromocionTipo, IdaVuelta, IdaVueltaTipo, TarifaTipo, EsIda, trim(coalesce(@Plantilla, '')),
       KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, getdate(), upper(trim(@Usuario))
  FROM Servicios WHERE ServicioId = @Id AND @Error = 0;
SELECT CASE WHEN @Error = 0 THEN last_insert_rowid() END AS "@IdNuevo";
INSERT INTO ServiciosFormasPago (ServicioId, Forma, Descuenta, Acumula)
SELECT DISTINCT @IdNuevo, Forma, Descuenta, Acumula FROM FormasPagosServiciosTmp WHERE @IdNuevo IS NOT NULL;
INSERT OR IGNORE INTO ServiciosDescuentos (ServicioId, Tipo) SELECT @IdNuevo, Tipo FROM DescuentosServiciosTmp WHERE @IdNuevo IS NOT NULL;
INSERT OR IGNORE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock)
SELECT @IdNuevo, CAST(Asiento AS INT), Agencia FROM StockTmp WHERE @IdNuevo IS NOT NULL AND @CopiarStock = '1' AND TipoStock = 'S';
INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Usuario, HojaRuta, Comentario, Agencia)
SELECT @IdNuevo, row_number() OVER (ORDER BY Orden), AltaFecha, Usuario, HojaRuta, Comentario, Agencia
  FROM ServiciosComentariosTmp WHERE @IdNuevo IS NOT NULL AND @CopiarComentarios = '1' AND Sel = '1';
INSERT OR IGNORE INTO ServiciosParadasInhabilitadas (ServicioId, Parada, TipoInhab)
SELECT @IdNuevo, i.Parada, i.TipoInhab FROM ServiciosParadasInhabilitadas i
 WHERE i.ServicioId = @Id AND @IdNuevo IS NOT NULL AND @CopiarInhabilitadas = '1'
   AND i.Parada IN (SELECT Parada FROM CaminoTmp);
SELECT @Error AS "Codigo::int",
       CASE @Error
         WHEN 0 THEN @CodigoNuevo
         WHEN 1 THEN 'No existe el servicio original'
         WHEN 2 THEN 'Falta la distancia entre la primera y la última parada del recorrido'
         WHEN 3 THEN 'Ya existe el servicio ' || @CodigoNuevo || ' con esa salida'
         WHEN 4 THEN 'Existen butacas que no se pueden estockear en la distribución elegida'
         WHEN 5 THEN 'Fecha de salida inválida'
         WHEN 6 THEN 'El recorrido debe tener al menos dos paradas'
         ELSE 'La distribución no existe' END AS "Mensaje::varchar(120)",
       coalesce(@IdNuevo, 0) AS "ServicioId::int";
SELECT Butaca AS "Butaca::varchar(4)" FROM ButacasRechazadasTmp WHERE @Error = 4;
