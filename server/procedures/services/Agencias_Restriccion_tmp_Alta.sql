-- Agencias_Restriccion_tmp_Alta(@Empresa, @Agencia, @Restringir)
-- One changed agency mark of the session's save.
@include services/_common/AgenciasRestriccionTmp.sql;
INSERT INTO AgenciasRestriccionTmp VALUES (substr(trim(@Empresa), 1, 3), trim(@Agencia), CASE WHEN trim(@Restringir) = '1' THEN 1 ELSE 0 END);
