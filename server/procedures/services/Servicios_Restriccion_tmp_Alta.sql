-- Servicios_Restriccion_tmp_Alta(@Empresa, @Servicio, @Fecha, @Restriccion)
-- One changed service percentage of the session's save.
CREATE TEMP TABLE IF NOT EXISTS ServiciosRestriccionTmp (Empresa CHAR(3) NOT NULL, Servicio CHAR(4) NOT NULL,
                                                         Fecha DATETIME NOT NULL, Porcentaje REAL NOT NULL);
INSERT INTO ServiciosRestriccionTmp VALUES (substr(trim(@Empresa), 1, 3), trim(@Servicio), fecha(@Fecha),
                                            CAST(replace(trim(@Restriccion), ',', '.') AS REAL));
