-- Agencias_Restriccion_tmp_Baja()
-- Clears the session's changed agency marks before a save.
@include services/_common/AgenciasRestriccionTmp.sql;
DELETE FROM AgenciasRestriccionTmp;
