-- Servicios_Comentarios_Boletos_Insert(@Empresa, @Servicio, @Comentario, @Usuario, @EmpresaId)
-- Gives a new service code its announcement (at most 100 characters); a
-- code that has one already takes the new text.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'El anuncio no puede tener más de 100 caracteres' AS "@raiserror"
 WHERE length(coalesce(@Comentario, '')) > 100;
SELECT 'No existe el servicio ' || trim(coalesce(@Servicio, '')) AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')));
INSERT INTO ServiciosAnuncios (Empresa, Servicio, Mensaje, EmpresaId, Usuario, Fecha)
VALUES (codigo(@Empresa), trim(@Servicio), coalesce(@Comentario, ''), CAST(@EmpresaId AS INT),
        @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Servicio) DO UPDATE SET Mensaje = excluded.Mensaje, Usuario = excluded.Usuario, Fecha = excluded.Fecha;
UPDATE Servicios SET Anuncio = coalesce(@Comentario, '')
 WHERE Empresa = codigo(@Empresa) AND Servicio = trim(@Servicio) AND Fecha >= datetime(getdate(), 'start of day');
