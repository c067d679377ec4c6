-- Agencias_Empresas_Modelos_Tmp_Ins(@Empresa, @Agencia, @Modelo, @ValorAnt, @Valor, @Usuario)
-- One agency's commission mark on a model, as loaded and as it is now (1 or 0).
@include planning/_common/AgenciasEmpresasModelosTmp.sql;
INSERT INTO AgenciasEmpresasModelosTmp (Empresa, Agencia, Modelo, ValorAnt, Valor, Usuario)
VALUES (codigo(@Empresa), trim(coalesce(@Agencia, '')), trim(coalesce(@Modelo, '')),
        CASE WHEN CAST(@ValorAnt AS INT) <> 0 THEN 1 ELSE 0 END, CASE WHEN CAST(@Valor AS INT) <> 0 THEN 1 ELSE 0 END,
        upper(trim(coalesce(@Usuario, ''))));
