-- The session's temporary table PasajerosIntTmp (the passenger rows of an
-- international list being saved), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS PasajerosIntTmp (
    Fila INTEGER PRIMARY KEY AUTOINCREMENT, Empresa TEXT, Servicio TEXT, Fecha DATETIME, Boleto TEXT, Nombre TEXT,
    FechaNacimiento VARCHAR(10), Nacionalidad TEXT, Ocupacion TEXT, Sexo TEXT, TipoDoc TEXT, NroDoc TEXT, PaisResidencia TEXT,
    Usuario TEXT, Orden TEXT, Telefono TEXT, EstadoCivil TEXT, Estado TEXT, Identidad TEXT, Butaca TEXT, TipoDoc2 TEXT,
    NroDoc2 TEXT);
