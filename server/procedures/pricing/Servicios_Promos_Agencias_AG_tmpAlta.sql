-- Servicios_Promos_Agencias_AG_tmpAlta(@Empresa, @Agencia)
-- Adds an agency to those the session's agency dialog chose.
@include pricing/_common/PromosAgenciasAGTmp.sql;
INSERT OR IGNORE INTO PromosAgenciasAGTmp (Empresa, Agencia) VALUES (codigo(@Empresa), trim(coalesce(@Agencia, '')));
