-- Servicios_Anuncios_Alta(@Empresa, @Servicio, @LeyendaOrigen, @LeyendaDestino, @Usuario)
-- Records the origin and destination legends of a service code (at most
-- 20 characters each).
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Las leyendas no pueden tener más de 20 caracteres' AS "@raiserror"
 WHERE length(coalesce(@LeyendaOrigen, '')) > 20 OR length(coalesce(@LeyendaDestino, '')) > 20;
SELECT 'No existe el servicio ' || trim(coalesce(@Servicio, '')) AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')));
INSERT INTO ServiciosAnuncios (Empresa, Servicio, LeyendaOrigen, LeyendaDestino, EmpresaId, Usuario, Fecha)
VALUES (codigo(@Empresa), trim(@Servicio), coalesce(@LeyendaOrigen, ''), coalesce(@LeyendaDestino, ''),
        (SELECT rowid FROM Empresas WHERE Empresa = codigo(@Empresa)), @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Servicio) DO UPDATE SET LeyendaOrigen = excluded.LeyendaOrigen, LeyendaDestino = excluded.LeyendaDestino,
                                              Usuario = excluded.Usuario, Fecha = excluded.Fecha;
