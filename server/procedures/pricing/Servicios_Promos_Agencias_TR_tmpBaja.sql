-- Servicios_Promos_Agencias_TR_tmpBaja()
-- Clears the stretches the session's agency dialog is for.
@include pricing/_comun/PromosAgenciasTRTmp.sql;
DELETE FROM PromosAgenciasTRTmp;
