-- Rutas_Items_Tmp_Limpia()
-- Empties the session's temporary route rows.
CREATE TEMP TABLE IF NOT EXISTS RutasItemsTmp (Empresa TEXT, Ruta TEXT, Orden INT, Parada TEXT, Distancia REAL);
DELETE FROM RutasItemsTmp;
