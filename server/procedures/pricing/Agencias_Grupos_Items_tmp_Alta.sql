-- Agencias_Grupos_Items_tmp_Alta(@Agencia)
-- One member agency of the session's group save.
@include pricing/_common/AgenciasGruposItemsTmp.sql;
INSERT OR IGNORE INTO AgenciasGruposItemsTmp (Agencia) VALUES (upper(trim(coalesce(@Agencia, ''))));
