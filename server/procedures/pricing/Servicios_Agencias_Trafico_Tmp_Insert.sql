-- Servicios_Agencias_Trafico_Tmp_Insert(@Empresa, @Servicio, @Fecha, @Agencia, @Usuario)
-- One traffic office of the session's service save.
@include pricing/_common/ServiciosAgenciasTraficoTmp.sql;
INSERT INTO ServiciosAgenciasTraficoTmp (Empresa, Servicio, Fecha, Agencia, Usuario)
VALUES (codigo(@Empresa), trim(coalesce(@Servicio, '')), @Fecha, upper(trim(coalesce(@Agencia, ''))),
        upper(trim(coalesce(@Usuario, ''))));
