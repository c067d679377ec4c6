-- The rights of the planning board ("Planificacion"): the supervisor holds
-- every one. An action another script already named is used as it is.

CREATE TEMP TABLE DemoAccionesPlanificacion (Orden INTEGER PRIMARY KEY, Descripcion TEXT);
INSERT INTO DemoAccionesPlanificacion (Descripcion) VALUES
    ('Pre-Vinculación de Modelos'), ('Modificar Clase del Servicio'), ('Asignar Viandas'),
    ('Modelos Asignar Vuelta'), ('Preasignar Personal Modelo'), ('Grupo Modelos'), ('Poner en Venta'),
    ('DesStockear Butacas'), ('Inhabilitar Paradas de Modelos'), ('Stockear Butacas'), ('Tope de Reserva'),
    ('Modificar Recorrido del Servicio'), ('Asignar Agencias de Trafico'), ('Tipos de Tarifas'), ('Hoja de Ruta');

INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) FROM Seguridad_Acciones)
       + ROW_NUMBER() OVER (ORDER BY d.Orden), d.Descripcion
  FROM DemoAccionesPlanificacion d
 WHERE d.Descripcion NOT IN (SELECT Descripcion FROM Seguridad_Acciones);

INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, (SELECT min(a.Accion) FROM Seguridad_Acciones a WHERE a.Descripcion = d.Descripcion)
  FROM DemoAccionesPlanificacion d, Seguridad_SubSistemas s
 WHERE s.Modulo = 2 AND s.Descripcion = 'Planificacion';

INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, p.Modulo, p.SubSistema, p.Accion
  FROM Seguridad_Permisos p JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
 WHERE s.Modulo = 2 AND s.Descripcion = 'Planificacion';

DROP TABLE DemoAccionesPlanificacion;
