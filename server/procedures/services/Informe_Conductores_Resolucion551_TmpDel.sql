-- Informe_Conductores_Resolucion551_TmpDel()
-- Empties the session's rows of the RG 551 driver report.
CREATE TEMP TABLE IF NOT EXISTS InformeConductores551Tmp (
    Conexion INT NOT NULL, Orden INT NOT NULL, Empresa TEXT, EmpresaNombre TEXT, Servicio TEXT, Salida TEXT,
    Llegada TEXT, Origen TEXT, Destino TEXT, Interno TEXT, Chasis TEXT, Funcion TEXT, Legajo INT, Conductor TEXT,
    Documento TEXT);
DELETE FROM InformeConductores551Tmp;
