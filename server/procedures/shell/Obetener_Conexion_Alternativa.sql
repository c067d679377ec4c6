-- Obetener_Conexion_Alternativa()
-- The installation's alternative data source and server.
SELECT ODBC, SERVIDOR FROM ConexionAlternativa LIMIT 1;
