-- Agencias_Restriccion_tmp_Baja()
-- Clears the session's changed agency marks before a save.
CREATE TEMP TABLE IF NOT EXISTS AgenciasRestriccionTmp (Empresa CHAR(3) NOT NULL, Agencia CHAR(6) NOT NULL, Restringir INT NOT NULL);
DELETE FROM AgenciasRestriccionTmp;
