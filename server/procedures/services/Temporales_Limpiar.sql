-- Temporales_Limpiar()
-- Empties the session's temporary rows of a derived service.
@include services/_common/Temporales_Derivado.sql;
DELETE FROM RecorridosItemsTmp;
DELETE FROM FormasPagosServiciosTmp;
DELETE FROM DescuentosServiciosTmp;
DELETE FROM StockTmp;
DELETE FROM ServiciosComentariosTmp;
SELECT 0 AS "@return";
