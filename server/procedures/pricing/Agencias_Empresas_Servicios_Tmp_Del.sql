-- Agencias_Empresas_Servicios_Tmp_Del()
-- Empties the session's commission rows.
@include pricing/_common/ComisionesServiciosTmp.sql;
DELETE FROM ComisionesServiciosTmp;
