-- Prueba_ExcepcionesTmp()
-- The session's seat classes kept for the next bus assignment, by seat.
@include fleet/_common/DistribucionesExcepcionesTmp.sql;
SELECT Butaca, Calidad FROM DistribucionesExcepcionesTmp ORDER BY Butaca;
