-- Agencias_Restriccion_tmp_Alta(@Empresa, @Agencia, @Restringir)
-- One changed agency mark of the session's save.
CREATE TEMP TABLE IF NOT EXISTS AgenciasRestriccionTmp (Empresa CHAR(3) NOT NULL, Agencia CHAR(6) NOT NULL, Restringir INT NOT NULL);
INSERT INTO AgenciasRestriccionTmp VALUES (substr(trim(@Empresa), 1, 3), trim(@Agencia), CASE WHEN trim(@Restringir) = '1' THEN 1 ELSE 0 END);
