-- The session's temporary table ServiciosComentariosTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosComentariosTmp (
    Empresa TEXT, Servicio TEXT, Fecha DATETIME, AltaFecha DATETIME, Usuario TEXT, HojaRuta TEXT, Comentario TEXT,
    Agencia TEXT, Orden INT, Sel TEXT);
