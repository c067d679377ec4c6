-- Servicios_Hojaruta_Msg_Alta4(@Empresa, @Servicio, @FechaDesde, @FechaHasta, @Agencia, @Usuario, @Comentario, @HojaRuta, @Accion, @Orden)
-- Adds a message (@Accion "1") to every departure of the service code from
-- the first day to the last, or changes (any other @Accion) whether the
-- message of that order number goes on the route sheet of those
-- departures. Answers Error, Mensaje and the number of departures touched.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", date(fecha(@FechaDesde)) AS "@Desde",
       date(fecha(@FechaHasta)) AS "@Hasta", trim(coalesce(@Comentario, '')) AS "@Texto",
       CASE WHEN trim(coalesce(@HojaRuta, '')) = '1' THEN 'S' ELSE 'N' END AS "@HR",
       trim(coalesce(@Accion, '')) = '1' AS "@Alta", CAST(nullif(trim(coalesce(@Orden, '')), '') AS INT) AS "@Orden",
       @UsuarioSesion AS "@U";
SELECT 1 AS "@refuse", 'La fecha hasta no puede ser menor que la fecha desde' AS "@message" WHERE @Hasta < @Desde;
SELECT 2 AS "@refuse", 'Debe ingresar el comentario' AS "@message" WHERE @Alta AND @Texto = '';
SELECT 3 AS "@refuse", 'El comentario no puede tener más de 250 caracteres' AS "@message" WHERE @Alta AND length(@Texto) > 250;
SELECT 4 AS "@refuse", 'No se indicó el comentario a modificar' AS "@message" WHERE NOT @Alta AND @Orden IS NULL;
SELECT 5 AS "@refuse", 'No hay servicios ' || @S || ' en las fechas indicadas' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Estado <> 'SE'
                      AND date(Fecha) BETWEEN @Desde AND @Hasta);
SELECT (SELECT count(*) FROM Servicios s WHERE s.Empresa = @E AND s.Servicio = @S AND s.Estado <> 'SE'
          AND date(s.Fecha) BETWEEN @Desde AND @Hasta
          AND (@Alta OR EXISTS (SELECT 1 FROM ServiciosComentarios c WHERE c.ServicioId = s.ServicioId AND c.Orden = @Orden)))
       AS "@Afectados";
INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Usuario, HojaRuta, Comentario, Agencia)
SELECT s.ServicioId, coalesce((SELECT max(c.Orden) FROM ServiciosComentarios c WHERE c.ServicioId = s.ServicioId), 0) + 1,
       getdate(), @U, @HR, @Texto, substr(trim(coalesce(@Agencia, '')), 1, 6)
  FROM Servicios s
 WHERE @Alta AND s.Empresa = @E AND s.Servicio = @S AND s.Estado <> 'SE' AND date(s.Fecha) BETWEEN @Desde AND @Hasta;
UPDATE ServiciosComentarios SET HojaRuta = @HR
 WHERE NOT @Alta AND Orden = @Orden
   AND ServicioId IN (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Estado <> 'SE'
                         AND date(Fecha) BETWEEN @Desde AND @Hasta);
SELECT 0 AS Error, '' AS Mensaje, @Afectados AS "ServiciosAfectados::int";
