-- Seat counts of the demo maps counted from their cells, a comment on each,
-- and the map each demo bus is built with: double-deck buses on the
-- double-deck maps, the others on the single-deck ones; buses out of service
-- have none.

UPDATE Distribuciones
   SET AsientosPiso1 = (SELECT count(*) FROM DistribucionesButacas b
                         WHERE b.Empresa = Distribuciones.Empresa AND b.Distribucion = Distribuciones.Distribucion
                           AND b.Piso = 'A' AND b.Color = 16777088),
       AsientosPiso2 = (SELECT count(*) FROM DistribucionesButacas b
                         WHERE b.Empresa = Distribuciones.Empresa AND b.Distribucion = Distribuciones.Distribucion
                           AND b.Piso <> 'A' AND b.Color = 16777088),
       Comentario = CASE WHEN Pisos = 2 THEN 'Doble piso' ELSE 'Piso simple' END,
       FechaModificacion = datetime(getdate(), 'start of day', '-40 days'),
       UsuarioModificacion = 'SUPERV';
UPDATE Distribuciones SET Asientos = AsientosPiso1 + AsientosPiso2;

INSERT INTO InternosDistribuciones (Empresa, Interno, Distribucion)
SELECT Empresa, Interno,
       CASE WHEN Empresa = 'ZOL' AND Pisos = 2 THEN CASE WHEN Interno % 5 = 0 THEN 3 ELSE 1 END
            WHEN Empresa = 'ZOL' THEN 2
            WHEN Pisos = 2 THEN 41
            ELSE 1 END
  FROM Internos
 WHERE Estado <> 'Baja';

-- The rights of the seat-map list (subsystem "Plano Micro"): adding and
-- modifying maps, held by the supervisor.
INSERT OR IGNORE INTO Seguridad_Acciones (Accion, Descripcion) VALUES (701, 'Agregar'), (702, 'Modificar');
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT 2, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s, Seguridad_Acciones a
 WHERE s.Modulo = 2 AND s.Descripcion = 'Plano Micro' AND a.Descripcion IN ('Agregar', 'Modificar');
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, Modulo, SubSistema, Accion
  FROM Seguridad_Permisos
 WHERE Modulo = 2 AND SubSistema = (SELECT SubSistema FROM Seguridad_SubSistemas WHERE Modulo = 2 AND Descripcion = 'Plano Micro')
   AND Accion IN (SELECT Accion FROM Seguridad_Acciones WHERE Descripcion IN ('Agregar', 'Modificar'));
