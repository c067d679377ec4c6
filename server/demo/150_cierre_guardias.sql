-- The rights of the reimbursement vouchers' commands, a guard shift of Retiro with two closed attendances to
-- reimburse and one still open, and guard vouchers in every state.

INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT max(Accion) FROM Seguridad_Acciones) + n.Orden, n.Descripcion
  FROM (SELECT 1 AS Orden, 'Pagar' AS Descripcion UNION ALL SELECT 2, 'Pago Extraordinario de Reintegros'
        UNION ALL SELECT 3, 'Anular' UNION ALL SELECT 4, 'Imprimir') n
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = n.Descripcion);
CREATE TEMP TABLE DemoDerechosVales AS
SELECT a.Accion, a.Descripcion FROM Seguridad_Acciones a
 WHERE a.Descripcion IN ('Pagar', 'Pago Extraordinario de Reintegros', 'Anular', 'Imprimir')
   AND a.Accion = (SELECT min(b.Accion) FROM Seguridad_Acciones b WHERE b.Descripcion = a.Descripcion);
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion) SELECT 2, 14, Accion FROM DemoDerechosVales;
-- The supervisor holds them all; the clerk prints and pays, nothing extraordinary and no annulment.
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, 2, 14, Accion FROM DemoDerechosVales;
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1003, 2, 14, Accion FROM DemoDerechosVales WHERE Descripcion IN ('Pagar', 'Imprimir');
DROP TABLE DemoDerechosVales;

-- The night guard of Retiro three days ago: two drivers closed (one from
-- 06:30 to 07:01 two days later, one from 22:00 to 06:00 the next
-- morning), a third still on guard.
CREATE TEMP TABLE DemoGuardiaRetiro AS
SELECT p.Legajo, ROW_NUMBER() OVER (ORDER BY p.Legajo) AS Orden
  FROM Personal p
 WHERE p.Empresa = 'ZOL' AND p.Activo = 'S' AND p.Funcion = 'Conductor' AND p.Agencia = 'RET001'
   AND NOT EXISTS (SELECT 1 FROM GuardiasPersonal gp WHERE gp.Legajo = p.Legajo)
 ORDER BY p.Legajo LIMIT 3;
INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta, CierreFecha, CierreUsuario, CierreNota)
SELECT (SELECT GuardiaId FROM Guardias WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GN'), d.Legajo,
       CASE d.Orden WHEN 1 THEN datetime(getdate(), 'start of day', '-3 days', '+6 hours', '+30 minutes')
                    WHEN 2 THEN datetime(getdate(), 'start of day', '-3 days', '+22 hours')
                    ELSE datetime(getdate(), 'start of day', '-1 days', '+22 hours') END,
       datetime(getdate(), 'start of day', '+2 days'),
       CASE d.Orden WHEN 1 THEN datetime(getdate(), 'start of day', '-1 days', '+7 hours', '+1 minutes')
                    WHEN 2 THEN datetime(getdate(), 'start of day', '-2 days', '+6 hours') END,
       CASE WHEN d.Orden < 3 THEN 'SUPERV' ELSE '' END, ''
  FROM DemoGuardiaRetiro d;
DROP TABLE DemoGuardiaRetiro;

-- Guard vouchers for the earlier closed guards, one in each state by its
-- entry: issued, printed, printed twice, paid, annulled; the entries of the
-- two first agencies of each company are left to reimburse.
CREATE TEMP TABLE DemoValesGuardia AS
SELECT gp.Id, gp.Legajo, p.Empresa, g.Empresa AS EmpresaGuardia, gp.Desde, gp.CierreFecha,
       ROW_NUMBER() OVER (ORDER BY gp.Id) AS Orden
  FROM GuardiasPersonal gp JOIN Personal p ON p.Legajo = gp.Legajo JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
 WHERE gp.CierreFecha IS NOT NULL AND gp.CierreFecha < datetime(getdate(), 'start of day', '-4 days')
   AND g.AgenciaTrafico NOT IN ('RET001', 'BBL001');
-- Each one worked out as the guard voucher window does: the meals by
-- timetable from the attendance to the close, under the parameters in force
-- when it was issued, some dinners blocked by hand, a taxi on some. A guard
-- that earns nothing gets no voucher.
INSERT INTO DemoHorarios (Clave, Empresa, Item, Salida, Llegada)
SELECT d.Id, d.EmpresaGuardia,
       coalesce((SELECT max(g.Item) FROM ReintegrosParametros g
                  WHERE g.Empresa = d.EmpresaGuardia AND g.AltaFecha <= datetime(d.CierreFecha, '+3 hours')),
                (SELECT min(g.Item) FROM ReintegrosParametros g WHERE g.Empresa = d.EmpresaGuardia)),
       d.Desde, d.CierreFecha
  FROM DemoValesGuardia d;
INSERT INTO DemoItemsVale (Clave, k, Cant, Imp, Bloqueado)
SELECT d.Id, c.k, c.Cant, c.Cant * c.Valor, c.Bloqueado OR (c.k = 3 AND d.Orden % 4 = 1)
  FROM DemoValesGuardia d JOIN DemoComidasPorHorario c ON c.Clave = d.Id;
INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,
    DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp,
    BloqueoDesayuno, BloqueoAlmuerzo, BloqueoMerienda, BloqueoCena, BloqueoCama,
    OtrosDesc, OtrosImp, ModoCalculo, TotalAutorizado, TotalNoAutorizado, Total, Estado, AltaFecha, AltaUsuario, Tipo)
SELECT x.EmpresaGuardia,
       (SELECT coalesce(max(Numero), 0) FROM PersonalReintegros r WHERE r.Empresa = x.EmpresaGuardia)
         + ROW_NUMBER() OVER (PARTITION BY x.EmpresaGuardia ORDER BY x.Id),
       0, x.Empresa, x.Legajo, x.Item, x.C0, x.I0, x.C1, x.I1, x.C2, x.I2, x.C3, x.I3, x.B0, x.B1, x.B2, x.B3, x.B4,
       CASE WHEN x.Otros > 0 THEN 'Taxi a la terminal' ELSE '' END, x.Otros, 'H',
       x.Otros + x.Autorizado, x.NoAutorizado, x.Otros + x.Autorizado + x.NoAutorizado,
       CASE x.Orden % 5 WHEN 0 THEN 'E' WHEN 1 THEN 'I' WHEN 2 THEN 'I' WHEN 3 THEN 'P' ELSE 'A' END,
       datetime(x.CierreFecha, '+3 hours'), 'SUPERV', 'GU'
  FROM (SELECT d.Id, d.Orden, d.Empresa, d.EmpresaGuardia, d.Legajo, d.CierreFecha, h.Item,
               CASE WHEN d.Orden % 3 = 0 THEN 1200 ELSE 0 END AS Otros, c.*
          FROM DemoValesGuardia d JOIN DemoHorarios h ON h.Clave = d.Id JOIN DemoValesCalculados c ON c.Clave = d.Id) x
 WHERE x.Otros + x.Autorizado + x.NoAutorizado > 0;
INSERT INTO PersonalGuardiasReintegrosItems (Empresa, Numero, Item, GuardiasPersonalId)
SELECT r.Empresa, r.Numero, 1, d.Id
  FROM DemoValesGuardia d
  JOIN PersonalReintegros r ON r.Tipo = 'GU' AND r.Legajo = d.Legajo AND r.AltaFecha = datetime(d.CierreFecha, '+3 hours');
-- Who printed, paid and annulled the guard vouchers.
UPDATE PersonalReintegros
   SET Reimpresiones = CASE WHEN (SELECT d.Orden % 5 FROM PersonalGuardiasReintegrosItems i JOIN DemoValesGuardia d ON d.Id = i.GuardiasPersonalId
                                   WHERE i.Empresa = PersonalReintegros.Empresa AND i.Numero = PersonalReintegros.Numero) = 2
                            THEN 1 ELSE 0 END,
       ImpresoFecha = CASE WHEN Estado IN ('I', 'P') THEN datetime(AltaFecha, '+1 hours') END,
       ImpresoUsuario = CASE WHEN Estado IN ('I', 'P') THEN 'SUPERV' ELSE '' END,
       PagadoFecha = CASE WHEN Estado = 'P' THEN datetime(AltaFecha, '+2 hours') END,
       PagadoUsuario = CASE WHEN Estado = 'P' THEN 'SUPERV' ELSE '' END,
       PagadoAgencia = CASE WHEN Estado = 'P' THEN CASE WHEN Empresa = 'RPA' THEN 'BBL001' ELSE 'RET001' END ELSE '' END,
       AnuladoFecha = CASE WHEN Estado = 'A' THEN datetime(AltaFecha, '+1 hours') END,
       AnuladoUsuario = CASE WHEN Estado = 'A' THEN 'SUPERV' ELSE '' END
 WHERE Tipo = 'GU' AND Estado <> 'E';
-- The values first proposed for the vouchers whose dinner was blocked by hand.
INSERT INTO PersonalReintegrosDiferencias (Empresa, Numero, DesayunoCant, DesayunoImp, DesayunoBloqueado, AlmuerzoCant,
    AlmuerzoImp, AlmuerzoBloqueado, MeriendaCant, MeriendaImp, MeriendaBloqueado, CenaCant, CenaImp, CenaBloqueado,
    CamaCant, CamaImp, CamaBloqueado, MontoFijoPlantilla)
SELECT r.Empresa, r.Numero, r.DesayunoCant, r.DesayunoImp, '0', r.AlmuerzoCant, r.AlmuerzoImp, '0', r.MeriendaCant,
       r.MeriendaImp, '0', r.CenaCant, r.CenaImp, '0', 0, 0, '0', 0
  FROM PersonalReintegros r
 WHERE r.Tipo = 'GU' AND r.BloqueoCena = '1';
DROP TABLE DemoValesGuardia;
DROP VIEW DemoValesCalculados;
DROP TABLE DemoItemsVale;
DROP VIEW DemoComidasPorHorario;
DROP TABLE DemoHorarios;
DROP TABLE DemoItemsParametros;
