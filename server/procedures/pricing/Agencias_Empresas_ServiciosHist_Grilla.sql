-- Agencias_Empresas_ServiciosHist_Grilla(@Empresa, @Servicio, @Fecha)
-- The changes of a service's commission marks, newest first.
@include pricing/_common/Servicio_Clave.sql;
SELECT @ServicioId AS "@HistServicioId", NULL AS "@HistEmpresa", NULL AS "@HistModelo";
@include pricing/_common/ComisionesHist_Grilla.sql;
