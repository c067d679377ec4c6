-- The session's temporary table FueraLineaPasajerosTmp (the passenger list
-- being saved), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS FueraLineaPasajerosTmp (Empresa TEXT, Servicio TEXT, Fecha DATETIME, Orden TEXT, Butaca TEXT,
                                                        Nombre TEXT, FechaNacimiento VARCHAR(10), Nacionalidad TEXT, Ocupacion TEXT,
                                                        Sexo TEXT, TipoDoc TEXT, NroDoc TEXT, PaisResidencia TEXT,
                                                        EstadoCivil TEXT, Telefono TEXT);
