-- Micros_Estados_Cambiar2(@Empresa, @Chasis, @Estado, @Observacion, @Usuario)
-- Gives a bus (company code or combo text, and chassis) a state by its code,
-- with the observation of the new state.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa)
           AS "@Codigo";
SELECT 1 AS "@refuse", 'La unidad no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = @Codigo AND Chasis = trim(coalesce(@Chasis, '')));
SELECT 2 AS "@refuse", 'El estado ' || trim(coalesce(@Estado, '')) || ' no es un estado de unidad' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM MicrosEstados WHERE Estado = upper(trim(coalesce(@Estado, ''))) AND Seleccionable = 1);
SELECT 3 AS "@refuse", 'La observación no puede tener más de 255 caracteres' AS "@message"
 WHERE length(coalesce(@Observacion, '')) > 255;
UPDATE Internos
   SET Estado = (SELECT Descripcion FROM MicrosEstados WHERE Estado = upper(trim(@Estado))),
       EstadoObservacion = coalesce(@Observacion, ''),
       EstadoFecha = getdate(),
       EstadoUsuario = @UsuarioSesion
 WHERE Empresa = @Codigo AND Chasis = trim(@Chasis);
SELECT 0 AS Error, '' AS Mensaje;
