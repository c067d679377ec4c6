-- The session's temporary table InformeConductores551Tmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS InformeConductores551Tmp (
    Conexion INT NOT NULL, Orden INT NOT NULL, Empresa TEXT, EmpresaNombre TEXT, Servicio TEXT, Salida TEXT,
    Llegada TEXT, Origen TEXT, Destino TEXT, Interno TEXT, Chasis TEXT, Funcion TEXT, Legajo INT, Conductor TEXT,
    Documento TEXT);
