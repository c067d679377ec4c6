-- Servicios_Estado_Modificar2(@Empresa, @Servicio, @Fecha, @Estado, @Usuario, @Forzar = 0)
-- Puts a dated service on sale (AC) or takes it off sale (IN). Answers one
-- row by position: code and message. 0 changed (or already so); 1 the
-- activation needs a confirmation (another user holds the service locked);
-- 2 the inactivation is blocked (tickets sold, reservations or seats stocked
-- for agencies), unless forced; 3 no such service, or a state that cannot
-- change. The company is its code (a combo text counts by its first word).
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT codigo(@Empresa) AS "@CodigoEmpresa";
SELECT upper(trim(coalesce(@Estado, ''))) AS "@Nuevo";
SELECT ServicioId AS "@ServicioId", upper(trim(Estado)) AS "@Actual", Vendidos AS "@Vendidos" FROM Servicios
 WHERE Empresa = @CodigoEmpresa AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT 3 AS "@refuse", 'El servicio no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'Estado inválido: ' || @Nuevo AS "@message" WHERE @Nuevo NOT IN ('AC', 'IN');
SELECT 3 AS "@refuse", 'No se puede modificar el estado de un servicio ' ||
       CASE @Actual WHEN 'VL' THEN 'vacío de línea' WHEN 'FL' THEN 'fuera de línea' ELSE 'eliminado' END AS "@message"
 WHERE @Actual NOT IN ('AC', 'IN');
SELECT 0 AS "@refuse", 'El servicio ya se encontraba en ese estado' AS "@message" WHERE @Nuevo = @Actual;
SELECT 2 AS "@refuse",
       'El servicio tiene boletos vendidos, reservas o butacas stockeadas.' AS "@message"
 WHERE @Nuevo = 'IN' AND coalesce(@Forzar, 0) = 0
   AND (@Vendidos > 0 OR EXISTS (SELECT 1 FROM ServiciosStock WHERE ServicioId = @ServicioId AND Butacas > 0)
        OR EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId));
SELECT 1 AS "@refuse", 'El servicio está siendo operado por el usuario ' || Usuario || '.' AS "@message"
  FROM ServiciosBloqueos
 WHERE @Nuevo = 'AC' AND ServicioId = @ServicioId;
UPDATE Servicios SET Estado = @Nuevo WHERE ServicioId = @ServicioId;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
VALUES (@ServicioId, getdate(), @Nuevo,
        strftime('%d/%m/%Y %H:%M', getdate()) || ' ' || @UsuarioSesion
        || CASE WHEN coalesce(@Forzar, 0) <> 0 THEN ' (forzado)' ELSE '' END, @UsuarioSesion);
SELECT 0 AS Error, 'Estado Modificado.' AS Mensaje;
