-- The rights of the board's commands asked by name (subsystem 2, "Servicios
-- en Venta"): the supervisor holds every one; the clerk holds the pre-link
-- and pay-concept ones but neither the extraordinary state change nor the
-- change of qualities.
CREATE TEMP TABLE DemoAccionesComandos (Accion INT, Descripcion TEXT, Despachante INT);
INSERT INTO DemoAccionesComandos VALUES
    (2201, 'Modificar Estado Extraordinario', 0), (2202, 'Modificar Calidades', 0),
    (2203, 'Pre-Vinculación Servicios (Crear)', 1), (2204, 'Pre-Vinculación Servicios (Modificar)', 1),
    (2205, 'Pre-Vinculación Servicios (Consultar)', 1), (2206, 'Pre-Vinculación Servicios (Vincular)', 1),
    (2207, 'Pre-Vinculación Servicios (Desvincular)', 1), (2208, 'Tipos de Conceptos', 1),
    (2209, 'Plantillas de Conceptos', 1), (2210, 'Asignar Conceptos a Servicios', 1),
    (2211, 'Asignación Rápida de Conceptos', 1);
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT Accion, Descripcion FROM DemoAccionesComandos d
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = d.Descripcion);
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT 2, 2, a.Accion FROM DemoAccionesComandos d JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion;
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, 2, 2, a.Accion FROM DemoAccionesComandos d JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion;
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1003, 2, 2, a.Accion FROM DemoAccionesComandos d JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion
 WHERE d.Despachante = 1;
DROP TABLE DemoAccionesComandos;

-- The editor's data of the demo services: national services carried by
-- their own company (the legal quality is their quality's until one is set);
-- a few provincial ones in Buenos Aires.
UPDATE Servicios SET EmpresaTransportista = Empresa, TipoLegal = 'PU';
UPDATE Servicios SET ServicioTipo = 'P', Provincia = 'BUE' WHERE Empresa = 'RPA' AND Servicio IN ('2001', '2002');
