-- Servicios_Restriccion_tmp_Baja()
-- Clears the session's changed service percentages before a save.
CREATE TEMP TABLE IF NOT EXISTS ServiciosRestriccionTmp (Empresa CHAR(3) NOT NULL, Servicio CHAR(4) NOT NULL,
                                                         Fecha DATETIME NOT NULL, Porcentaje REAL NOT NULL);
DELETE FROM ServiciosRestriccionTmp;
