-- Recorridos_Items_Tmp_Limpia()
-- Empties the session's temporary journey points.
CREATE TEMP TABLE IF NOT EXISTS RecorridosItemsTmp (Orden INT, Parada TEXT, Tiempo INT, Kms REAL, Espera INT);
DELETE FROM RecorridosItemsTmp;
