-- Guard shifts: the period, order and attendance of the shifts already
-- there, the standard length per company, the users' switches, and a
-- template of Retiro with three drivers.

UPDATE Guardias
   SET Desde = coalesce((SELECT min(gp.Desde) FROM GuardiasPersonal gp WHERE gp.GuardiaId = Guardias.GuardiaId),
                        datetime(getdate(), 'start of day', '+' || (6 + 8 * (GuardiaId % 3)) || ' hours')),
       Hasta = coalesce((SELECT max(gp.Hasta) FROM GuardiasPersonal gp WHERE gp.GuardiaId = Guardias.GuardiaId),
                        datetime(getdate(), 'start of day', '+' || (14 + 8 * (GuardiaId % 3)) || ' hours')),
       AltaUsuario = 'SUPERV',
       AltaFecha = datetime(getdate(), 'start of day', '-7 days');
-- Whoever is on a shift that has begun has presented himself.
UPDATE GuardiasPersonal SET Presencia = Desde, PresenciaUsuario = 'SUPERV' WHERE Desde <= getdate();
UPDATE GuardiasPersonal
   SET Orden = (SELECT count(*) FROM GuardiasPersonal o WHERE o.GuardiaId = GuardiasPersonal.GuardiaId AND o.Id <= GuardiasPersonal.Id);

INSERT INTO Guardias_Opciones (Empresa, HorasGuardia, HorasAnticipadas) VALUES ('ZOL', 8, 2), ('RPA', 12, 1);

-- The supervisor may do everything; the clerk works at his own office,
-- without deferred attendances or reimbursements.
INSERT INTO Guardias_Permisos (Empresa, Legajo, CambiarOfiTrafico, Modificar, Consultar, Asistencia, AsistenciasDiferidas,
                               Cierre, GenerarGuardias, AsignaReintegros, ConsultarReintegros) VALUES
    ('ZOL', 1001, 1, 1, 1, 1, 1, 1, 1, 1, 1),
    ('ZOL', 1003, 0, 1, 1, 1, 0, 1, 1, 0, 1);

-- The morning template of Retiro, 06:00 to 14:00, with three drivers of the
-- office that stand on no shift yet; and a voided night template.
INSERT INTO Guardias_Plantillas (PlantillaId, Empresa, AgenciaTrafico, Codigo, Descripcion, HoraDesde, HoraHasta,
                                 Anulado, AltaUsuario, AltaFecha) VALUES
    (1, 'ZOL', 'RET001', '1', 'Guardia mañana Retiro', '06:00', '14:00', 0, 'SUPERV', datetime(getdate(), 'start of day', '-20 days')),
    (2, 'ZOL', 'RET001', '2', 'Guardia noche Retiro', '22:00', '06:00', 1, 'SUPERV', datetime(getdate(), 'start of day', '-20 days'));
INSERT INTO Guardias_Plantillas_Personal (PlantillaId, Legajo, Orden)
SELECT 1, p.Legajo, ROW_NUMBER() OVER (ORDER BY p.Legajo)
  FROM Personal p
 WHERE p.Empresa = 'ZOL' AND p.Activo = 'S' AND p.Funcion = 'Conductor' AND p.Agencia = 'RET001'
   AND NOT EXISTS (SELECT 1 FROM GuardiasPersonal gp WHERE gp.Legajo = p.Legajo)
 ORDER BY p.Legajo LIMIT 3;
