-- Servicios_Agencias_Trafico_Tmp_Delete()
-- Empties the session's traffic-office rows of a service save.
@include pricing/_common/ServiciosAgenciasTraficoTmp.sql;
DELETE FROM ServiciosAgenciasTraficoTmp;
