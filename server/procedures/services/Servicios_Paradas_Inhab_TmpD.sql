-- Servicios_Paradas_Inhab_TmpD()
-- Clears the session's sections to close (ServiciosParadasInhabTmp).
@include services/_comun/ServiciosParadasInhabTmp.sql;
DELETE FROM ServiciosParadasInhabTmp;
