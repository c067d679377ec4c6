-- Servicios_HojaRuta_Cabecera_Alta(@Empresa, @Servicio, @Fecha, @Comentario, @Usuario)
-- Stores the comment at the head of a dated service's route sheet (an
-- empty text takes it off). Returns 0, or -1 when the service does not
-- exist or the text is longer than 1,800 characters.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(trim(coalesce(@Fecha, ''))) AS "@F",
       coalesce(@Comentario, '') AS "@Texto";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = @F AND Estado <> 'SE') AS "@Id";
SELECT -1 AS "@return" WHERE @Id IS NULL OR length(@Texto) > 1800;
DELETE FROM ServiciosHojaRutaCabecera WHERE ServicioId = @Id AND trim(@Texto) = '';
INSERT OR REPLACE INTO ServiciosHojaRutaCabecera (ServicioId, Comentario, AltaUsuario, AltaFecha)
SELECT @Id, @Texto, @UsuarioSesion, getdate() WHERE trim(@Texto) <> '';
SELECT 0 AS "@return";
