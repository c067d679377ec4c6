-- Paradas_Comentarios_Bol_Alta(@Empresa, @Parada, @Comentario, @Usuario)
-- Records the comment of a boarding stop (at most 250 characters); an empty
-- comment removes it.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'El comentario no puede tener más de 250 caracteres' AS "@raiserror"
 WHERE length(coalesce(@Comentario, '')) > 250;
SELECT 'No existe la parada ' || trim(coalesce(@Parada, '')) AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = CAST(trim(coalesce(@Parada, '')) AS INT));
DELETE FROM ParadasComentarios
 WHERE Empresa = codigo(@Empresa) AND Parada = CAST(trim(@Parada) AS INT) AND trim(coalesce(@Comentario, '')) = '';
INSERT INTO ParadasComentarios (Empresa, Parada, Comentario, Usuario, Fecha)
SELECT codigo(@Empresa), CAST(trim(@Parada) AS INT), @Comentario, @UsuarioSesion, getdate()
 WHERE trim(coalesce(@Comentario, '')) <> ''
ON CONFLICT (Empresa, Parada) DO UPDATE SET Comentario = excluded.Comentario, Usuario = excluded.Usuario, Fecha = excluded.Fecha;
