-- Boletos_Comentarios_Baja2(@Orden, @Usuario)
-- Removes a comment on all tickets; one removed already stays as it was.
UPDATE BoletosComentarios
   SET Anulado = 1, BajaUsuario = upper(trim(coalesce(@Usuario, ''))), BajaFecha = getdate()
 WHERE Orden = CAST(trim(coalesce(@Orden, '')) AS INT) AND Anulado = 0;
