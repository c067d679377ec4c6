-- Servicios_Comentarios_Bol_Alta(@Empresa, @Servicio, @Mensaje, @Usuario)
-- Records the announcement ("Se Anuncia a") of a service code, for every
-- departure of the code; the departures from today on show it on the
-- board. An empty text clears it. Longer than 100 characters is refused.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'El mensaje no puede tener más de 100 caracteres' AS "@raiserror"
 WHERE length(coalesce(@Mensaje, '')) > 100;
SELECT 'No existe el servicio ' || trim(coalesce(@Servicio, '')) AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')));
INSERT INTO ServiciosAnuncios (Empresa, Servicio, Mensaje, EmpresaId, Usuario, Fecha)
VALUES (codigo(@Empresa), trim(@Servicio), coalesce(@Mensaje, ''),
        (SELECT rowid FROM Empresas WHERE Empresa = codigo(@Empresa)), @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Servicio) DO UPDATE SET Mensaje = excluded.Mensaje, Usuario = excluded.Usuario, Fecha = excluded.Fecha;
UPDATE Servicios SET Anuncio = coalesce(@Mensaje, '')
 WHERE Empresa = codigo(@Empresa) AND Servicio = trim(@Servicio) AND Fecha >= datetime(getdate(), 'start of day');
