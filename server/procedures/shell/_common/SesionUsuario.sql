-- The session's temporary table SesionUsuario: the user the session logged
-- in as (one row, written by the login), for the procedures that check a
-- right of the session's user themselves. Reads and sets nothing.
CREATE TEMP TABLE IF NOT EXISTS SesionUsuario (Usuario TEXT, Legajo INT, Empresa TEXT);
