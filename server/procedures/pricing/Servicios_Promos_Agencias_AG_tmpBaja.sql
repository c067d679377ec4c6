-- Servicios_Promos_Agencias_AG_tmpBaja()
-- Clears the agencies the session's agency dialog chose.
@include pricing/_comun/PromosAgenciasAGTmp.sql;
DELETE FROM PromosAgenciasAGTmp;
