-- The session's temporary items of the settlements being saved, by key.
CREATE TEMP TABLE IF NOT EXISTS RendicionTmp (
    Orden INTEGER PRIMARY KEY, Conexion TEXT, Empresa TEXT, Agencia TEXT, Numero INT, EmpresaLegajo TEXT, Legajo INT,
    Fecha DATETIME, Comentario TEXT, Importe NUMERIC, Usuario TEXT, Tipo TEXT, Comprobante TEXT);
