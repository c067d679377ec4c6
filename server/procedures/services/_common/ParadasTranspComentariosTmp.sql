-- The session's temporary table ParadasTranspComentariosTmp, made at its
-- first use: the stop comments by carrier that the comment window sends
-- before it applies them.
CREATE TEMP TABLE IF NOT EXISTS ParadasTranspComentariosTmp (
    Empresa TEXT, EmpTransp TEXT, Parada INT, Comentario TEXT, Usuario TEXT);
