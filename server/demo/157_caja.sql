-- The traffic offices' cash: today's takings of the demo workstation's
-- agency, the evening deposits, the daily closings of the users up to the day
-- before yesterday (so yesterday's and today's movements are still open for
-- a closing), the company data the receipts print, the cash section's
-- rights of the supervisor, and the on-board sales staff of Retiro with
-- closings still to settle over the services of these days. The box of a
-- clerk holds the cash (payment form EFEC) the clerk took in that day, less
-- the expenses, the vouchers paid (151_vales.sql) and the deposit: never
-- below zero at any moment, so neither is the office's.

INSERT INTO Cajas_Parametros (Empresa, MuestraComprobanteDev) VALUES ('ZOL', 1), ('RPA', 0);

INSERT INTO EmpresasDatosFiscales (Empresa, Domicilio, Localidad, Provincia, DomicilioLegal, LocalidadLegal,
                                   ProvinciaLegal, IIBB, IVA, InicioActividades, FAX) VALUES
  ('ZOL', 'Av. Antártida Argentina 1250', 'Retiro', 'Buenos Aires', 'Av. Corrientes 1234, piso 8',
   'Ciudad Autónoma de Buenos Aires', 'Buenos Aires', '901-123456-7', 'Responsable Inscripto',
   '01/03/1987 - Transporte automotor de pasajeros de larga distancia', '(011) 4321-5679'),
  ('RPA', 'Estación Terminal, plataforma 4', 'Bahía Blanca', 'Buenos Aires', '',
   '', '', '30-98765432', 'Responsable Inscripto', '15/09/1994', '');

-- Today's takings so far of the demo workstation's agency and of the head
-- office of the other company (where its vouchers are paid), in several
-- payment forms, and a purchase paid by card: spread over the part of the
-- day gone by, none still to come.
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT o.Empresa, o.Agencia, datetime(getdate(), 'start of day', '+' || CAST(Transcurrido * n / 7 AS INT) || ' seconds'),
       CASE WHEN n = 4 THEN 'GAS' ELSE 'REC' END,
       CASE WHEN n = 4 THEN 'Compra de insumos de boletería' ELSE 'Recaudación del día' END,
       CASE WHEN n = 4 THEN 3250.4 ELSE 21500 + 1830.25 * n END, 'SUPERV',
       datetime(getdate(), 'start of day', '+' || CAST(Transcurrido * n / 7 AS INT) || ' seconds'),
       CASE n % 3 WHEN 0 THEN 'EFEC' WHEN 1 THEN 'TARJ' ELSE CASE WHEN o.Empresa = 'RPA' THEN 'TARJ' ELSE 'DEBI' END END
  FROM (SELECT 'ZOL' AS Empresa, 'RET001' AS Agencia UNION ALL SELECT 'RPA', 'BBL001') o,
       (WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 6) SELECT n FROM N),
       (SELECT (julianday(getdate()) - julianday(date(getdate()))) * 86400 AS Transcurrido);

-- A clerk's box never pays out cash it has not taken in: where the
-- vouchers paid (or an expense) would leave it short at that moment, the
-- counter sold tickets for it, in whole thousands, a quarter of an hour
-- before (within the same day, so in the same box and never still to come).
CREATE TEMP TABLE DemoFaltas AS
WITH m AS (
    SELECT c.Empresa, c.Agencia, upper(c.Usuario) AS U, c.Usuario, c.Fecha, date(c.Fecha) AS Dia,
           sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END)
             OVER (PARTITION BY c.Empresa, c.Agencia, upper(c.Usuario), date(c.Fecha) ORDER BY c.Fecha) AS Caja
      FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
     WHERE t.CajaAgencia = 1 AND c.FormaPago = 'EFEC'),
a AS (SELECT *, CAST((max(max(-Caja, 0)) OVER w + 999.99) / 1000 AS INT) * 1000 AS Cubierto FROM m
      WINDOW w AS (PARTITION BY Empresa, Agencia, U, Dia ORDER BY Fecha)),
f AS (SELECT *, Cubierto - coalesce(lag(Cubierto) OVER (PARTITION BY Empresa, Agencia, U, Dia ORDER BY Fecha), 0) AS Falta FROM a)
SELECT Empresa, Agencia, Usuario, max(datetime(Fecha, '-15 minutes'), datetime(Dia)) AS Fecha, Falta FROM f WHERE Falta > 0;
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT Empresa, Agencia, Fecha, 'REC', 'Recaudación de ventanilla', Falta, Usuario, Fecha, 'EFEC' FROM DemoFaltas ORDER BY Fecha;
DROP TABLE DemoFaltas;

-- Each evening's deposit takes to the bank what the box of the clerk who
-- makes it holds: its cash in whole thousands, less what the clerk still
-- pays that day and the float the box received, and every card slip. No
-- clerk's daily closing so sums below zero, and the office keeps its float.
CREATE TEMP TABLE DemoDepositos AS
WITH m AS (
    SELECT c.MovimientoId, c.Tipo, c.Empresa, c.Agencia, upper(c.Usuario) AS U, c.FormaPago, c.Fecha,
           sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END)
             OVER (PARTITION BY c.Empresa, c.Agencia, upper(c.Usuario), date(c.Fecha), c.FormaPago ORDER BY c.Fecha) AS Caja
      FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
     WHERE t.CajaAgencia = 1)
SELECT d.MovimientoId,
       (SELECT max(min(x.Caja) - (SELECT coalesce(sum(f.Importe), 0) FROM Agencias_CtaCte f
                                   WHERE f.Tipo = 'EXT' AND f.Empresa = d.Empresa AND f.Agencia = d.Agencia
                                     AND upper(f.Usuario) = d.U AND f.FormaPago = d.FormaPago
                                     AND date(f.Fecha) = date(d.Fecha)), 0)
          FROM m x
         WHERE x.Empresa = d.Empresa AND x.Agencia = d.Agencia AND x.U = d.U AND x.FormaPago = d.FormaPago
           AND date(x.Fecha) = date(d.Fecha) AND x.Fecha >= d.Fecha) AS Caja,
       d.FormaPago
  FROM m d WHERE d.Tipo = 'DEP';
UPDATE Agencias_CtaCte
   SET Importe = (SELECT CASE WHEN x.FormaPago = 'EFEC' THEN CAST(x.Caja / 1000 AS INT) * 1000 ELSE round(x.Caja, 2) END
                    FROM DemoDepositos x WHERE x.MovimientoId = Agencias_CtaCte.MovimientoId)
 WHERE Tipo = 'DEP';
DELETE FROM Agencias_CtaCte WHERE Tipo = 'DEP' AND Importe = 0;
DROP TABLE DemoDepositos;

-- One closing per agency, user and day, at the end of the day, up to the day before yesterday.
INSERT INTO Cajas_Cierres (Agencia, Usuario, Fecha)
SELECT DISTINCT c.Agencia, upper(c.Usuario), datetime(date(c.Fecha), '+23 hours', '+59 minutes')
  FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
 WHERE t.CajaAgencia = 1 AND date(c.Fecha) < date(getdate(), '-1 day')
 ORDER BY 3, 1, 2;
UPDATE Agencias_CtaCte
   SET CierreCaja = (SELECT k.Numero FROM Cajas_Cierres k
                      WHERE k.Agencia = Agencias_CtaCte.Agencia AND k.Usuario = upper(Agencias_CtaCte.Usuario)
                        AND date(k.Fecha) = date(Agencias_CtaCte.Fecha))
 WHERE date(Fecha) < date(getdate(), '-1 day')
   AND Tipo IN (SELECT Codigo FROM Agencias_Movimientos_Tipos t WHERE t.Empresa = Agencias_CtaCte.Empresa AND t.CajaAgencia = 1);

-- The cash section's rights, every one for the supervisor.
CREATE TEMP TABLE DemoDerechosCaja (Descripcion TEXT PRIMARY KEY);
INSERT INTO DemoDerechosCaja (Descripcion) VALUES
  ('Tipo Movimiento'), ('Ingreso Movimiento'), ('Imprimir Listado'), ('Cierre de Caja'), ('Movimientos de Caja'),
  ('PEVM Rendicion'), ('Reintegros'), ('A Rendir'), ('Tipos de Comprobante'), ('Tipos de Comprobante Alta'),
  ('Tipos de Comprobante Mod.'), ('Tipos de Comprobante Anular'), ('Tipos de Comprobante Imprimir'),
  ('Tipos de Comprobante Vincular'), ('Organismos Viales'), ('Organismos Viales Alta'), ('Organismos Viales Mod.'),
  ('Organismos Viales Anular'), ('Organismos Viales Imprimir');
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT max(Accion) FROM Seguridad_Acciones) + row_number() OVER (ORDER BY d.rowid), d.Descripcion
  FROM DemoDerechosCaja d
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = d.Descripcion);
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s JOIN Seguridad_Acciones a ON a.Descripcion IN (SELECT Descripcion FROM DemoDerechosCaja)
 WHERE s.Modulo = 2 AND s.Descripcion = 'Caja';
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, s.Modulo, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s JOIN Seguridad_Acciones a ON a.Descripcion IN (SELECT Descripcion FROM DemoDerechosCaja)
 WHERE s.Modulo = 2 AND s.Descripcion = 'Caja';
DROP TABLE DemoDerechosCaja;

-- On-board sales staff whose cash Retiro receives: two of each company.
INSERT INTO PEVM_Personal (Legajo, Empresa, AgenciaPEVM, AgenciaPEVMDesc, UsuarioPEVM, AgenciaTrafico)
SELECT p.Legajo, p.Empresa, 'PEV' || printf('%03d', p.Legajo % 1000), 'A bordo ' || p.Apellido, 'PEVM' || p.Legajo, 'RET001'
  FROM Personal p WHERE p.Legajo IN (1009, 1027, 2018, 2036);

-- Four closings each, on the services of the last three days and of today.
INSERT INTO PEVM_CierresCaja (CierreCajaId, CierreCajaNro, Legajo, ServicioId, Fecha, Ingresos, Egresos, Conexion,
                              RendidoFecha, RendidoUsuario)
SELECT 900000 + pp.Legajo * 10 + s.n, 500 + s.n, pp.Legajo, s.ServicioId, datetime(s.Fecha, '+6 hours'),
       round(18500 + 731.5 * ((pp.Legajo + s.n * 3) % 9), 2), round(1200 + 85.25 * (s.n % 3), 2),
       NULL, NULL, NULL
  FROM PEVM_Personal pp
  JOIN (SELECT ServicioId, Empresa, Fecha,
               row_number() OVER (PARTITION BY Empresa ORDER BY Fecha, ServicioId) AS n
          FROM Servicios
         WHERE Estado = 'AC' AND Fecha >= datetime(getdate(), 'start of day', '-3 days')
           AND Fecha < datetime(getdate(), 'start of day', '+1 day')) s
    ON s.Empresa = pp.Empresa AND (s.n - 1) / 4 = CASE WHEN pp.Legajo IN (1009, 2018) THEN 0 ELSE 1 END;
