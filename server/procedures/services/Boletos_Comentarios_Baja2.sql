-- Boletos_Comentarios_Baja2(@Orden, @Usuario)
-- Removes a comment on all tickets; one removed already stays as it was.
@include shell/_common/Usuario_Sesion.sql;
UPDATE BoletosComentarios
   SET Anulado = 1, BajaUsuario = @UsuarioSesion, BajaFecha = getdate()
 WHERE Orden = CAST(trim(coalesce(@Orden, '')) AS INT) AND Anulado = 0;
