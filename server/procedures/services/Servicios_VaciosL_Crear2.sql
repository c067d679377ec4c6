-- Servicios_VaciosL_Crear2(@Empresa, @NuevoRecorrido, @Ruta, @Recorrido, @Comentarios, @Distancia, @Tiempo, @Origen, @Destino, @Salida, @Llegada, @Calidad, @Plano, @Linea, @Usuario)
-- Creates an empty positioning run ("VL") of the company from the origin
-- stop to the destination stop on a journey of the route: an existing one,
-- or (@NuevoRecorrido "1") a new journey of the two stops with the given
-- code, comment, kilometres and minutes. The user must hold the right over
-- empty runs of the services-on-sale board. The run takes the first free
-- code "V001" to "V999" of its departure day. Answers Error, Mensaje and the
-- run's code (CodigoServicio).
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@NuevoRecorrido, '')) = '1' AS "@Nuevo", codigo(@Ruta) AS "@R",
       trim(coalesce(@Recorrido, '')) AS "@C", trim(coalesce(@Comentarios, '')) AS "@Comentario",
       trim(coalesce(@Origen, '')) AS "@TextoO", trim(coalesce(@Destino, '')) AS "@TextoD",
       fecha(@Salida) AS "@Sale", fecha(@Llegada) AS "@Llega",
       codigo(@Calidad) AS "@Cal", codigo(@Plano) AS "@Plano", codigo(@Linea) AS "@Lin",
       @UsuarioSesion AS "@U";
SELECT CAST(@TextoO AS INT) AS "@O", CAST(@TextoD AS INT) AS "@D",
       CAST(round(CAST(coalesce(@Distancia, '0') AS REAL), 3) AS REAL) AS "@Kms",
       CAST(round(CAST(coalesce(@Tiempo, '0') AS REAL)) AS INT) AS "@Minutos";
SELECT 1 AS "@refuse", 'No tiene permiso para crear servicios vacíos de línea' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Usuarios u
                     JOIN Seguridad_PermisosPersonal p ON p.Empresa = u.Empresa AND p.Legajo = u.Legajo
                          AND p.Modulo = 2 AND p.SubSistema = 2
                     JOIN Seguridad_Acciones a ON a.Accion = p.Accion AND a.Descripcion = 'Servicios Vacios Linea'
                    WHERE upper(u.Usuario) = @U AND u.Activo = 'S');
SELECT 2 AS "@refuse", 'La empresa ' || @E || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 3 AS "@refuse", 'Debe seleccionar un origen válido' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @O AND printf('%d', Parada) = ltrim(@TextoO, '0'));
SELECT 4 AS "@refuse", 'Debe seleccionar un destino válido' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @D AND printf('%d', Parada) = ltrim(@TextoD, '0'));
SELECT 5 AS "@refuse", 'La parada de origen no puede ser igual a la parada destino' AS "@message" WHERE @O = @D;
SELECT 6 AS "@refuse", 'La fecha y hora de origen debe ser menor que la fecha y hora destino' AS "@message"
 WHERE @Sale IS NULL OR @Llega IS NULL OR @Llega <= @Sale;
SELECT 7 AS "@refuse", 'Debe seleccionar un plano de micro válido' AS "@message"
 WHERE @Plano = '' OR NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @E AND printf('%d', Distribucion) = ltrim(@Plano, '0'));
SELECT 8 AS "@refuse", 'Debe ingresar una calidad válida' AS "@message"
 WHERE @Cal <> '' AND NOT EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = @E AND Calidad = @Cal);
SELECT 9 AS "@refuse", 'La línea ' || @Lin || ' no existe' AS "@message"
 WHERE @Lin <> '' AND NOT EXISTS (SELECT 1 FROM Lineas WHERE Empresa = @E AND Linea = @Lin);
SELECT 10 AS "@refuse", 'Debe seleccionar una ruta válida' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RutasItems o JOIN RutasItems d ON d.Empresa = o.Empresa AND d.Ruta = o.Ruta
                    WHERE o.Empresa = @E AND o.Ruta = @R AND o.Parada = @O AND d.Parada = @D AND d.Orden > o.Orden);
SELECT 11 AS "@refuse", 'El código de recorrido debe tener 3 caracteres' AS "@message" WHERE @Nuevo AND length(@C) <> 3;
SELECT 12 AS "@refuse", 'El código de recorrido debe ser numérico' AS "@message" WHERE @Nuevo AND @C GLOB '*[^0-9]*';
SELECT 13 AS "@refuse", 'Ese código de recorrido ya existe' AS "@message"
 WHERE @Nuevo AND EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CAST(@C AS INT));
SELECT 14 AS "@refuse", 'La distancia y el tiempo del recorrido nuevo deben ser mayores que 0' AS "@message"
 WHERE @Nuevo AND (@Kms <= 0 OR @Minutos <= 0);
SELECT 15 AS "@refuse", 'El comentario no puede tener más de 50 caracteres' AS "@message"
 WHERE @Nuevo AND length(@Comentario) > 50;
SELECT 16 AS "@refuse", 'El recorrido ' || @C || ' no va de la parada de origen a la de destino por esa ruta' AS "@message"
 WHERE NOT @Nuevo
   AND NOT EXISTS (SELECT 1 FROM RecorridosDatos d
                    WHERE d.Recorrido = CAST(@C AS INT) AND d.Empresa = @E AND d.Ruta = @R
                      AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = d.Recorrido ORDER BY rp.Orden LIMIT 1) = @O
                      AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = d.Recorrido
                            ORDER BY rp.Orden DESC LIMIT 1) = @D);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
SELECT (SELECT printf('V%03d', i) FROM n
         WHERE NOT EXISTS (SELECT 1 FROM Servicios s WHERE s.Empresa = @E AND s.Servicio = printf('V%03d', n.i)
                              AND date(s.Fecha) = date(@Sale))
         ORDER BY i LIMIT 1) AS "@Codigo";
SELECT 17 AS "@refuse", 'No quedan códigos libres para vacíos de línea en ese día' AS "@message" WHERE @Codigo IS NULL;
SELECT CAST(@C AS INT) AS "@Recorrido";
INSERT INTO Recorridos (Recorrido, Descripcion)
SELECT @Recorrido, substr('Vacío ' || (SELECT Descripcion FROM Paradas WHERE Parada = @O) || ' - '
                          || (SELECT Descripcion FROM Paradas WHERE Parada = @D), 1, 60)
 WHERE @Nuevo;
INSERT INTO RecorridosEmpresas (Recorrido, Empresa) SELECT @Recorrido, @E WHERE @Nuevo;
INSERT INTO RecorridosDatos (Recorrido, Empresa, Ruta, Distancia, Comentario, ModifFecha)
SELECT @Recorrido, @E, @R, @Kms, @Comentario, getdate() WHERE @Nuevo;
INSERT INTO RecorridosParadas (Recorrido, Orden, Parada) SELECT @Recorrido, 1, @O WHERE @Nuevo;
INSERT INTO RecorridosParadas (Recorrido, Orden, Parada) SELECT @Recorrido, 2, @D WHERE @Nuevo;
INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)
SELECT @Recorrido, 1, 0, 0, 0 WHERE @Nuevo;
INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)
SELECT @Recorrido, 2, @Minutos, @Minutos, CAST(round(@Kms) AS INT) WHERE @Nuevo;
INSERT INTO RecorridosKms (Recorrido, Orden, Kms) SELECT @Recorrido, 1, 0 WHERE @Nuevo;
INSERT INTO RecorridosKms (Recorrido, Orden, Kms) SELECT @Recorrido, 2, @Kms WHERE @Nuevo;
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea,
                       Calidad, TipoServicio, KmsPactados, HorasPactadas, AltaFecha, AltaUsuario)
SELECT @E, @Codigo, @Sale, 'NO', @Recorrido, CAST(@Plano AS INT), 'VL', @Llega,
       (SELECT min(Agencia) FROM Agencias WHERE Empresa = @E AND Parada = @O AND EsTrafico = 'S' AND Activa = 'S'),
       nullif(@Lin, ''), nullif(@Cal, ''), 'P',
       CAST(round(coalesce((SELECT Distancia FROM RecorridosDatos WHERE Recorrido = @Recorrido), 0)) AS INT),
       CAST(round((julianday(@Llega) - julianday(@Sale)) * 24) AS INT), getdate(), @U;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @Codigo AND Fecha = @Sale), getdate(), 'SE',
       'Vacío de línea creado de ' || (SELECT Descripcion FROM Paradas WHERE Parada = @O) || ' a '
       || (SELECT Descripcion FROM Paradas WHERE Parada = @D), @U;
SELECT 0 AS Error, '' AS Mensaje, @Codigo AS "CodigoServicio::varchar(4)";
