-- Servicios_Adicional_Crear20(@Empresa, @Servicio, @FechaOrigen, @FechaNueva, @Distribucion, @Calidad, @Usuario, @Agencia, @CopiarStock, @CopiarComentarios, @Plantilla, @CopiarInhabilitadas, @CopiarPasajeros, @Clase)
-- Creates an extra service from a source service (departures day first)
-- over the session's journey rows, with the staged payment forms, discounts,
-- stock seats and comments. Answers one row (code, text, ServicioId) and
-- then the seats that cannot be stocked on the new seat map: code 0 with the
-- new code, 2 while the kilometres of the journey are unknown, 4 for seats
-- the new seat map does not have, others refused.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Temporales_Derivado.sql;
@include services/_common/CaminoTmp_Vaciar.sql;
INSERT INTO CaminoTmp (Orden, Parada, Minutos, Espera) SELECT Orden, Parada, CASE WHEN Orden = 1 THEN 0 ELSE Tiempo END, Espera
  FROM RecorridosItemsTmp ORDER BY Orden;
SELECT trim(@Empresa) AS "@E", 'A' || substr(trim(@Servicio), 2, 3) AS "@CodigoNuevo",
       substr(@FechaOrigen, 7, 4) || '-' || substr(@FechaOrigen, 4, 2) || '-' || substr(@FechaOrigen, 1, 2) || ' '
       || substr(trim(@FechaOrigen), 12, 5) || ':00' AS "@Salida",
       datetime(substr(@FechaNueva, 7, 4) || '-' || substr(@FechaNueva, 4, 2) || '-' || substr(@FechaNueva, 1, 2) || ' '
       || substr(trim(@FechaNueva), 12, 5) || ':00') AS "@SalidaNueva",
       CAST(trim(coalesce(@Distribucion, '')) AS INT) AS "@Plano";
SELECT ServicioId AS "@Id", Clase AS "@ClaseOrigen" FROM Servicios WHERE Empresa = @E AND Servicio = trim(@Servicio) AND Fecha = @Salida;
@include services/_common/Camino_Buscar.sql;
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
SELECT @Error = 0 AS "@Grabar",
       coalesce((SELECT Ruta FROM ServiciosParadasHorarios WHERE ServicioId = @Id LIMIT 1), 0) AS "@RutaCamino";
@include services/_common/Camino_Grabar.sql;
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
       KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, getdate(), @UsuarioSesion
  FROM Servicios WHERE ServicioId = @Id AND @Error = 0;
SELECT CASE WHEN @Error = 0 THEN last_insert_rowid() END AS "@IdNuevo";
INSERT INTO ServiciosFormasPago (ServicioId, Forma, Descuenta, Acumula)
SELECT DISTINCT @IdNuevo, Forma, Descuenta, Acumula FROM FormasPagosServiciosTmp WHERE @IdNuevo IS NOT NULL;
INSERT OR IGNORE INTO ServiciosDescuentos (ServicioId, Tipo) SELECT @IdNuevo, Tipo FROM DescuentosServiciosTmp WHERE @IdNuevo IS NOT NULL;
INSERT OR IGNORE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock)
SELECT @IdNuevo, CAST(Asiento AS INT), Agencia FROM StockTmp WHERE @IdNuevo IS NOT NULL AND @CopiarStock = '1' AND TipoStock = 'S';
-- A copied comment keeps the author of the comment it copies (same order
-- and text); any other is the session user's.
-- source lacks is the session user's.
INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Usuario, HojaRuta, Comentario, Agencia)
SELECT @IdNuevo, row_number() OVER (ORDER BY t.Orden), t.AltaFecha,
       coalesce((SELECT c.Usuario FROM ServiciosComentarios c WHERE c.ServicioId = @Id AND c.Orden = t.Orden
                  AND c.Comentario = t.Comentario), @UsuarioSesion),
       t.HojaRuta, t.Comentario, t.Agencia
  FROM ServiciosComentariosTmp t WHERE @IdNuevo IS NOT NULL AND @CopiarComentarios = '1' AND t.Sel = '1';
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
