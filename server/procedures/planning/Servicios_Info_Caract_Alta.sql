-- Servicios_Info_Caract_Alta(@Codigo, @Descripcion, @Comentario, @Usuario, @Operacion)
-- Adds a service characteristic ('A': the database numbers it) or modifies
-- one ('M'); a cancelled characteristic is not modified.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", trim(coalesce(@Descripcion, '')) AS "@D",
       CASE WHEN trim(coalesce(@Codigo, '')) GLOB '[0-9]*' AND NOT trim(@Codigo) GLOB '*[^0-9]*'
            THEN CAST(trim(@Codigo) AS INT) ELSE 0 END AS "@C";
SELECT 1 AS "@refuse", 'Operación desconocida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'Debe ingresar una descripción' AS "@message" WHERE @D = '';
SELECT 3 AS "@refuse", 'La descripción no puede tener más de 40 caracteres' AS "@message" WHERE length(@D) > 40;
SELECT 4 AS "@refuse", 'El comentario no puede tener más de 300 caracteres' AS "@message"
 WHERE length(coalesce(@Comentario, '')) > 300;
SELECT 5 AS "@refuse", 'No existe la característica ' || @C AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Servicios_InfoCaracteristicas WHERE Codigo = @C);
SELECT 6 AS "@refuse", 'No puede modificar una Caracteristica anulada' AS "@message"
 WHERE @Op = 'M' AND EXISTS (SELECT 1 FROM Servicios_InfoCaracteristicas WHERE Codigo = @C AND Anulado = 1);
SELECT 7 AS "@refuse", 'Ya existe una característica con la descripción ' || @D AS "@message"
 WHERE EXISTS (SELECT 1 FROM Servicios_InfoCaracteristicas WHERE upper(Descripcion) = upper(@D)
                AND (@Op = 'A' OR Codigo <> @C));
SELECT 8 AS "@refuse", 'No quedan códigos libres para una nueva característica' AS "@message"
 WHERE @Op = 'A' AND (SELECT coalesce(max(Codigo), 0) FROM Servicios_InfoCaracteristicas) >= 999;
INSERT INTO Servicios_InfoCaracteristicas (Codigo, Descripcion, Comentario, AltaUsuario, AltaFecha)
SELECT (SELECT coalesce(max(Codigo), 0) + 1 FROM Servicios_InfoCaracteristicas), @D, coalesce(@Comentario, ''),
       @UsuarioSesion, getdate()
 WHERE @Op = 'A';
UPDATE Servicios_InfoCaracteristicas SET Descripcion = @D, Comentario = coalesce(@Comentario, '')
 WHERE @Op = 'M' AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
