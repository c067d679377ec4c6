-- The traffic offices' cash: today's takings of the demo workstation's
-- agency, the weekly deposits, the daily closings of the users up to the day
-- before yesterday (so yesterday's and today's movements are still open for
-- a closing), the company data the receipts print, the cash section's
-- rights of the supervisor, and the on-board sales staff of Retiro with
-- closings still to settle over the services of these days. The box of an
-- office holds its cash (payment form EFEC): the month's takings in cash,
-- less its expenses, the vouchers it paid (151_vales.sql) and its deposits,
-- never below zero.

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

-- Each weekly deposit takes to the bank what the box holds beyond its float
-- of 150,000.00 in cash, in whole thousands (a week that leaves nothing
-- beyond it deposits no cash), and every card slip it holds.
CREATE TEMP TABLE DemoDepositos AS
SELECT d.MovimientoId, d.Empresa, d.Agencia, d.FormaPago,
       row_number() OVER (PARTITION BY d.Empresa, d.Agencia, d.FormaPago ORDER BY d.Fecha, d.MovimientoId) AS k,
       CASE WHEN d.FormaPago = 'EFEC' THEN 150000 ELSE 0 END AS Fondo,
       (SELECT coalesce(sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END), 0)
          FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
         WHERE c.Empresa = d.Empresa AND c.Agencia = d.Agencia AND c.FormaPago = d.FormaPago AND t.CajaAgencia = 1
           AND c.Tipo <> 'DEP' AND (c.Fecha < d.Fecha OR (c.Fecha = d.Fecha AND c.MovimientoId < d.MovimientoId))) AS Neto
  FROM Agencias_CtaCte d WHERE d.Tipo = 'DEP';
-- A deposit of x beyond the float: all of it in card slips, whole thousands in cash.
CREATE TEMP TABLE DemoDepositados AS
WITH RECURSIVE r (MovimientoId, Empresa, Agencia, FormaPago, k, Deposito, Acumulado) AS (
    SELECT MovimientoId, Empresa, Agencia, FormaPago, k, Deposito, Deposito
      FROM (SELECT *, CASE WHEN Neto - Fondo <= 0 THEN 0
                           WHEN Fondo = 0 THEN round(Neto - Fondo, 2)
                           ELSE CAST((Neto - Fondo) / 1000 AS INT) * 1000 END AS Deposito
              FROM DemoDepositos WHERE k = 1)
    UNION ALL
    SELECT d.MovimientoId, d.Empresa, d.Agencia, d.FormaPago, d.k,
           CASE WHEN d.Neto - r.Acumulado - d.Fondo <= 0 THEN 0
                WHEN d.Fondo = 0 THEN round(d.Neto - r.Acumulado - d.Fondo, 2)
                ELSE CAST((d.Neto - r.Acumulado - d.Fondo) / 1000 AS INT) * 1000 END,
           r.Acumulado
           + CASE WHEN d.Neto - r.Acumulado - d.Fondo <= 0 THEN 0
                  WHEN d.Fondo = 0 THEN round(d.Neto - r.Acumulado - d.Fondo, 2)
                  ELSE CAST((d.Neto - r.Acumulado - d.Fondo) / 1000 AS INT) * 1000 END
      FROM r JOIN DemoDepositos d
        ON d.Empresa = r.Empresa AND d.Agencia = r.Agencia AND d.FormaPago = r.FormaPago AND d.k = r.k + 1)
SELECT MovimientoId, Deposito FROM r;
UPDATE Agencias_CtaCte SET Importe = (SELECT Deposito FROM DemoDepositados x WHERE x.MovimientoId = Agencias_CtaCte.MovimientoId)
 WHERE Tipo = 'DEP';
DELETE FROM Agencias_CtaCte WHERE Tipo = 'DEP' AND Importe = 0;
DROP TABLE DemoDepositados;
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
