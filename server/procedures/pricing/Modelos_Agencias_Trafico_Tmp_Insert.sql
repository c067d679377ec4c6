-- Modelos_Agencias_Trafico_Tmp_Insert(@Empresa, @Modelo, @Agencia, @Usuario)
-- One traffic office of the session's model save.
@include pricing/_common/ModelosAgenciasTraficoTmp.sql;
INSERT INTO ModelosAgenciasTraficoTmp (Empresa, Modelo, Agencia, Usuario)
VALUES (codigo(@Empresa), trim(coalesce(@Modelo, '')), upper(trim(coalesce(@Agencia, ''))), upper(trim(coalesce(@Usuario, ''))));
