-- Servicios_Comentarios_tmp_Baja()
-- Clears the session's staged comments.
CREATE TEMP TABLE IF NOT EXISTS ServiciosComentariosTmp (
    Empresa TEXT, Servicio TEXT, Fecha TEXT, AltaFecha TEXT, Usuario TEXT, HojaRuta TEXT, Comentario TEXT,
    Agencia TEXT, Orden INT, Sel TEXT);
DELETE FROM ServiciosComentariosTmp;
