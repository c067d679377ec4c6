-- Servicios_Comentarios_Boletos_Update(@Id, @Comentario)
-- Replaces the text of an announcement (at most 100 characters).
SELECT 'El anuncio no puede tener más de 100 caracteres' AS "@raiserror"
 WHERE length(coalesce(@Comentario, '')) > 100;
SELECT 'No existe el anuncio' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosAnuncios WHERE AnuncioId = CAST(@Id AS INT));
UPDATE ServiciosAnuncios SET Mensaje = coalesce(@Comentario, ''), Fecha = getdate() WHERE AnuncioId = CAST(@Id AS INT);
UPDATE Servicios SET Anuncio = coalesce(@Comentario, '')
 WHERE Fecha >= datetime(getdate(), 'start of day')
   AND EXISTS (SELECT 1 FROM ServiciosAnuncios a WHERE a.AnuncioId = CAST(@Id AS INT)
                 AND a.Empresa = Servicios.Empresa AND a.Servicio = Servicios.Servicio);
