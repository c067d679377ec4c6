-- Agencias_Grupos_Items_Tmp_Del()
-- Empties the session's member rows of a group save.
@include pricing/_common/AgenciasGruposItemsTmp.sql;
DELETE FROM AgenciasGruposItemsTmp;
