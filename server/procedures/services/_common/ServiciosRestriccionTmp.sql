-- The session's temporary table ServiciosRestriccionTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosRestriccionTmp (Empresa CHAR(3) NOT NULL, Servicio CHAR(4) NOT NULL,
                                                         Fecha DATETIME NOT NULL, Porcentaje REAL NOT NULL);
