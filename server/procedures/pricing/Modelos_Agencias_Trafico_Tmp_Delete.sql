-- Modelos_Agencias_Trafico_Tmp_Delete()
-- Empties the session's traffic-office rows of a model save.
@include pricing/_common/ModelosAgenciasTraficoTmp.sql;
DELETE FROM ModelosAgenciasTraficoTmp;
