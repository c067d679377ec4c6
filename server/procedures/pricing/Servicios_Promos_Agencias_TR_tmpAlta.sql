-- Servicios_Promos_Agencias_TR_tmpAlta(@Empresa, @Origen, @Destino, @Calidad, @FPago)
-- Adds a stretch to those the session's agency dialog is for.
@include pricing/_common/PromosAgenciasTRTmp.sql;
INSERT OR IGNORE INTO PromosAgenciasTRTmp (Empresa, Origen, Destino, Calidad, FPago)
VALUES (codigo(@Empresa), trim(coalesce(@Origen, '')), trim(coalesce(@Destino, '')), trim(coalesce(@Calidad, '')),
        trim(coalesce(@FPago, '')));
