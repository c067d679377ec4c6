-- Servicios_Paradas_Inhab_TmpD()
-- Clears the session's sections to close (ServiciosParadasInhabTmp).
@include services/_common/ServiciosParadasInhabTmp.sql;
DELETE FROM ServiciosParadasInhabTmp;
