-- Modelos_Agencias_Trafico_Tmp_Delete()
-- Empties the session's traffic-office rows of a model save.
@include pricing/_comun/ModelosAgenciasTraficoTmp.sql;
DELETE FROM ModelosAgenciasTraficoTmp;
