-- Desdoble_Generar14(@Empresa, @Servicio, @Fecha, @FechaNueva, @Camino1, @Camino2, @FechaOriginal, @Verificar, @Usuario, @Clase, @Opcion = 0)
-- Splits a service held with the "DES" lock by this connection: the original
-- keeps journey @Camino1 and leaves at @FechaOriginal (month first), a new
-- service runs @Camino2 from @FechaNueva (day first) with the staged
-- comments of list "2". @Fecha is the departure as the board shows it (day
-- first). Answers Error 0 with both codes and ids; 999 with the minutes that
-- avoid a repeated departure while @Verificar is "1"; other codes with Titulo.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
@include services/_common/ServiciosComentariosTmp.sql;
SELECT substr(@Fecha, 7, 4) || '-' || substr(@Fecha, 4, 2) || '-' || substr(@Fecha, 1, 2) || ' ' || substr(@Fecha, 12, 5) || ':00' AS "@Salida",
       substr(@FechaNueva, 7, 4) || '-' || substr(@FechaNueva, 4, 2) || '-' || substr(@FechaNueva, 1, 2) || ' '
       || substr(trim(@FechaNueva), 12, 5) || ':00' AS "@SalidaNueva",
       fecha(@FechaOriginal) AS "@SalidaOriginal", 'D' || substr(trim(@Servicio), 2, 3) AS "@CodigoNuevo";
SELECT ServicioId AS "@Id", coalesce(Clase, '') AS "@ClaseOriginal" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = @Salida;
-- The minutes past the last departure of the new code around the new time.
SELECT CAST(round((julianday(max(Fecha)) - julianday(@SalidaNueva)) * 1440) AS INT) + 1 AS "@Minutos" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = @CodigoNuevo AND Fecha >= @SalidaNueva
   AND Fecha < datetime(@SalidaNueva, '+30 minutes');
SELECT CASE
         WHEN @Id IS NULL THEN 1
         WHEN NOT EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @Id AND Operacion = 'DES' AND Sesion = @Sesion) THEN 5
         WHEN NOT EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CAST(@Camino1 AS INT))
           OR NOT EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CAST(@Camino2 AS INT)) THEN 7
         WHEN datetime(@SalidaNueva) IS NULL OR @SalidaOriginal IS NULL THEN 8
         WHEN @Minutos IS NOT NULL AND @Verificar = '1' THEN 999
         WHEN EXISTS (SELECT 1 FROM Servicios WHERE Empresa = trim(@Empresa) AND Servicio = @CodigoNuevo AND Fecha = @SalidaNueva) THEN 3
         ELSE 0 END AS "@Error";
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea,
                       Grupo, Pool, Calidad, TipoServicio, Promocion, PromocionTipo, IdaVuelta, IdaVueltaTipo, TarifaTipo,
                       EsIda, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, AltaFecha, AltaUsuario)
SELECT Empresa, @CodigoNuevo, @SalidaNueva, 'DE', CASE WHEN trim(coalesce(@Clase, '')) = '' THEN Clase ELSE trim(@Clase) END,
       CAST(@Camino2 AS INT), Distribucion, 'AC',
       datetime(@SalidaNueva, '+' || (SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = CAST(@Camino2 AS INT)) || ' minutes'),
       AgenciaTrafico, Linea, Grupo, Pool, Calidad, TipoServicio, Promocion, PromocionTipo, IdaVuelta, IdaVueltaTipo,
       TarifaTipo, EsIda, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, getdate(), @UsuarioSesion
  FROM Servicios WHERE ServicioId = @Id AND @Error = 0;
SELECT CASE WHEN @Error = 0 THEN last_insert_rowid() END AS "@IdNuevo";
UPDATE Servicios SET Recorrido = CAST(@Camino1 AS INT), Fecha = @SalidaOriginal,
       Llegada = datetime(@SalidaOriginal, '+' || (SELECT max(MinutosLlegada) FROM RecorridosHorarios
                                                    WHERE Recorrido = CAST(@Camino1 AS INT)) || ' minutes')
 WHERE ServicioId = @Id AND @Error = 0;
-- A copied comment keeps the author of the comment it copies (same order
-- and text); any other is the session user's.
-- source lacks is the session user's.
INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Usuario, HojaRuta, Comentario, Agencia)
SELECT @IdNuevo, row_number() OVER (ORDER BY t.Orden), t.AltaFecha,
       coalesce((SELECT c.Usuario FROM ServiciosComentarios c WHERE c.ServicioId = @Id AND c.Orden = t.Orden
                  AND c.Comentario = t.Comentario), @UsuarioSesion),
       t.HojaRuta, t.Comentario, t.Agencia
  FROM ServiciosComentariosTmp t WHERE t.Servicio = '2' AND t.Sel = '1' AND @Error = 0;
DELETE FROM ServiciosComentarios WHERE ServicioId = @Id
   AND Orden IN (SELECT Orden FROM ServiciosComentariosTmp WHERE Servicio = '1' AND Sel <> '1') AND @Error = 0;
DELETE FROM ServiciosComentariosTmp WHERE @Error = 0;
DELETE FROM ServiciosBloqueos WHERE ServicioId = @Id AND Operacion = 'DES' AND Sesion = @Sesion AND @Error = 0;
-- One answer row, whatever the case.
SELECT @Error AS Error, CASE WHEN @Error = 0 THEN trim(@Servicio) ELSE '' END AS "Servicio1::varchar(4)",
       CASE WHEN @Error = 0 THEN @CodigoNuevo ELSE '' END AS "Servicio2::varchar(4)",
       coalesce(CASE WHEN @Error = 0 THEN @Id END, 0) AS "ServicioId1::int", coalesce(@IdNuevo, 0) AS "ServicioId2::int",
       CASE WHEN @Error = 0 AND (SELECT Reintegros FROM Servicios WHERE ServicioId = @Id) <> '' THEN '1' ELSE '0' END
           AS "HayReintegros::varchar(1)",
       CASE WHEN @Error = 999 THEN @Minutos ELSE 0 END AS "Minutos::int",
       CASE @Error
         WHEN 1 THEN 'No existe el servicio a desdoblar'
         WHEN 5 THEN 'El servicio no se encuentra bloqueado para el desdoble'
         WHEN 7 THEN 'Falta el recorrido de uno de los servicios'
         WHEN 8 THEN 'Fecha de salida inválida'
         WHEN 3 THEN 'Ya existe el servicio ' || @CodigoNuevo || ' con esa salida'
         ELSE '' END AS "Titulo::varchar(120)";
