-- Servicios_Comentarios_Tmp_Alta(@Empresa, @Servicio, @Fecha, @AltaFecha, @Usuario, @HojaRuta, @Comentario, @Agencia, @Orden, @Tipo = NULL, @Sel = '1')
-- Stages one comment row: for a split, @Servicio is "1" (the original
-- service's list) or "2" (the new service's); for an extra service, the source code.
@include services/_common/ServiciosComentariosTmp.sql;
INSERT INTO ServiciosComentariosTmp (Empresa, Servicio, Fecha, AltaFecha, Usuario, HojaRuta, Comentario, Agencia, Orden, Sel)
VALUES (trim(@Empresa), trim(@Servicio), fecha(@Fecha), coalesce(fecha(@AltaFecha), getdate()), coalesce(@Usuario, ''),
        coalesce(@HojaRuta, 'N'), coalesce(@Comentario, ''), coalesce(@Agencia, ''), CAST(@Orden AS INT), trim(coalesce(@Sel, '1')));
