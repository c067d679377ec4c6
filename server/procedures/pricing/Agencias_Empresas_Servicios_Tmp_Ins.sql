-- Agencias_Empresas_Servicios_Tmp_Ins(@Empresa, @Agencia, @Servicio, @Fecha, @ValorAnt, @Valor, @Usuario)
-- One agency's commission mark of the session's save: as loaded and as it is now (1 or 0).
@include pricing/_common/ComisionesServiciosTmp.sql;
INSERT INTO ComisionesServiciosTmp (Empresa, Agencia, Servicio, Fecha, ValorAnt, Valor, Usuario)
VALUES (codigo(@Empresa), upper(trim(coalesce(@Agencia, ''))), trim(coalesce(@Servicio, '')), coalesce(@Fecha, ''),
        CASE WHEN CAST(@ValorAnt AS INT) = 1 THEN 1 ELSE 0 END, CASE WHEN CAST(@Valor AS INT) = 1 THEN 1 ELSE 0 END,
        upper(trim(coalesce(@Usuario, ''))));
