-- Servicios_PuntosAdicionales_Modificar(@Empresa, @Servicio, @Fecha, @Puntos, @Usuario)
-- Sets a service's extra frequent-passenger points (0 to 32000) and records
-- the change when they differ. Only a user with the board's right to change
-- them may.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/Servicio_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Modificar Puntos Adicionales PFrecuentes' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT trim(coalesce(@Puntos, '')) AS "@Texto";
SELECT 1 AS "@refuse", 'No posee permisos para modificar los puntos adicionales' AS "@message" WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' del ' || coalesce(@Fecha, '') || ' no existe' AS "@message"
 WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'Los puntos adicionales del servicio ' || trim(@Servicio) || ' deben ser un número entre 0 y 32000'
           AS "@message"
 WHERE @Texto = '' OR @Texto GLOB '*[^0-9]*' OR length(@Texto) > 5 OR CAST(@Texto AS INT) > 32000;
SELECT CAST(@Texto AS INT) AS "@Nuevos", coalesce((SELECT Puntos FROM ServiciosPuntosAdicionales WHERE ServicioId = @ServicioId), 0)
           AS "@Anteriores";
INSERT INTO ServiciosPuntosAdicionalesHist (ServicioId, PuntosAnteriores, Puntos, Usuario, Fecha)
SELECT @ServicioId, @Anteriores, @Nuevos, @UsuarioSesion, getdate() WHERE @Anteriores <> @Nuevos;
INSERT OR REPLACE INTO ServiciosPuntosAdicionales (ServicioId, Puntos, Usuario, Fecha)
SELECT @ServicioId, @Nuevos, @UsuarioSesion, getdate() WHERE @Anteriores <> @Nuevos;
SELECT 0 AS Error, '' AS Mensaje;
