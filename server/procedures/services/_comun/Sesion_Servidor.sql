-- @Sesion: this connection's own code, made at its first use, which the
-- service locks (ServiciosBloqueos) are held by.
CREATE TEMP TABLE IF NOT EXISTS SesionServidor (Sesion VARCHAR(20) NOT NULL);
INSERT INTO SesionServidor (Sesion) SELECT lower(hex(randomblob(8))) WHERE NOT EXISTS (SELECT 1 FROM SesionServidor);
SELECT Sesion AS "@Sesion" FROM SesionServidor;
