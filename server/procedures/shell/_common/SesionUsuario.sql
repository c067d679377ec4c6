-- The session's temporary table SesionUsuario: the user the session logged
-- in as (one row, written by the login; none before a login or after a
-- refused one). Procedures read it through shell/_common/Usuario_Sesion.sql.
-- Reads and sets nothing.
CREATE TEMP TABLE IF NOT EXISTS SesionUsuario (Usuario TEXT, Legajo INT, Empresa TEXT);
