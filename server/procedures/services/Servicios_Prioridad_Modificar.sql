-- Servicios_Prioridad_Modificar(@Empresa, @Servicio, @Fecha, @Prioritario, @Usuario)
-- Gives a service the sale priority (1) or removes it (0), and writes it in
-- the service's history. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT ServicioId AS "@ServicioId", upper(trim(Estado)) AS "@Actual" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT 1 AS "@refuse", 'El servicio no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 2 AS "@refuse", 'No se puede priorizar un servicio eliminado o fuera de línea' AS "@message"
 WHERE @Actual IN ('SE', 'FL');
SELECT 3 AS "@refuse", 'Valor de prioridad inválido' AS "@message" WHERE trim(coalesce(@Prioritario, '')) NOT IN ('0', '1');
UPDATE Servicios SET Prioritario = CAST(trim(@Prioritario) AS INTEGER) WHERE ServicioId = @ServicioId;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
VALUES (@ServicioId, getdate(), CASE trim(@Prioritario) WHEN '1' THEN 'PR' ELSE 'RP' END,
        strftime('%d/%m/%Y %H:%M', getdate()) || ' ' || @UsuarioSesion, @UsuarioSesion);
SELECT 0 AS Error, '' AS Mensaje;
