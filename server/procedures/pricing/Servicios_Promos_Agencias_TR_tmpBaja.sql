-- Servicios_Promos_Agencias_TR_tmpBaja()
-- Clears the stretches the session's agency dialog is for.
@include pricing/_common/PromosAgenciasTRTmp.sql;
DELETE FROM PromosAgenciasTRTmp;
