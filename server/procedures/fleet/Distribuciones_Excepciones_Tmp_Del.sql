-- Distribuciones_Excepciones_Tmp_Del()
-- Clears the session's seat classes kept for the next bus assignment (one
-- row per seat of the new bus's seat map, written by
-- Distribuciones_Excepciones_MonoCalidad or by the exception seat map).
@include fleet/_common/DistribucionesExcepcionesTmp.sql;
DELETE FROM DistribucionesExcepcionesTmp;
SELECT 0 AS "@return";
