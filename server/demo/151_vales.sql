-- The road of the demo vouchers: who printed, paid (at the company's head
-- traffic office, each payment with its cash movement) and annulled them and when, trips closed for the
-- paid ones of Zolm Bus; an earlier paid voucher still to be accounted for
-- for some drivers whose next voucher is not printed yet; receipt types and
-- movement types of both companies, and the current-account movements of
-- the payments and the settlements made so far.

UPDATE ReintegrosOpciones SET CierraVueltaAjuste = '1', ImprimeRendicion = '1' WHERE Empresa = 'ZOL';
UPDATE ReintegrosOpciones SET CierraVueltaAjuste = '0', ImprimeRendicion = '0' WHERE Empresa = 'RPA';

INSERT INTO ReportesModelos (Empresa, ReporteID, SistemaOperativoID, TipoImpresoraID, ModeloID, Reporte, Descripcion) VALUES
    ('ZOL', 2, 0, 0, '1', 'Reintegros_Vale.rpt', 'Vale de reintegro'),
    ('RPA', 2, 0, 0, '1', 'Reintegros_Vale.rpt', 'Vale de reintegro');

INSERT OR IGNORE INTO Personal_Movimientos (Empresa, Codigo, Descripcion, Suma, Sistema, Anulado, AltaUsuario, AltaFecha)
SELECT e.Empresa, m.Codigo, m.Descripcion, m.Suma, m.Sistema, m.Anulado, 'SUPERV', datetime(date(getdate()), '-300 days', '+9 hours')
  FROM Empresas e,
       (SELECT 'RP' AS Codigo, 'Reintegro a rendir' AS Descripcion, '1' AS Suma, '1' AS Sistema, '0' AS Anulado
        UNION ALL SELECT 'RE', 'Rendición de reintegro', '0', '1', '0'
        UNION ALL SELECT 'RC', 'Descuento en reintegro', '0', '1', '0'
        UNION ALL SELECT 'AN', 'Anticipo', '1', '0', '0'
        UNION ALL SELECT 'DV', 'Devolución en efectivo', '0', '0', '0'
        UNION ALL SELECT 'DH', 'Descuento de haberes', '0', '0', '0'
        UNION ALL SELECT 'MU', 'Multa de tránsito', '1', '0', '1') m
 WHERE e.Empresa IN ('ZOL', 'RPA');

INSERT OR IGNORE INTO Personal_Rendicion_Comprobantes_Tipos (Empresa, Codigo, Descripcion, AltaUsuario, AltaFecha, Anulado)
SELECT e.Empresa, t.Codigo, t.Descripcion, 'SUPERV', datetime(date(getdate()), '-300 days', '+9 hours'), t.Anulado
  FROM Empresas e,
       (SELECT 'CO' AS Codigo, 'Combustible' AS Descripcion, '0' AS Anulado
        UNION ALL SELECT 'PE', 'Peajes', '0'
        UNION ALL SELECT 'CM', 'Comidas', '0'
        UNION ALL SELECT 'HO', 'Hotel', '0'
        UNION ALL SELECT 'RM', 'Reparaciones menores', '0'
        UNION ALL SELECT 'TX', 'Taxis y remises', '1') t
 WHERE e.Empresa IN ('ZOL', 'RPA');

-- Drivers whose next voucher is still to print owe part of an earlier one.
UPDATE PersonalReintegros
   SET Estado = 'P', OtrosDesc = 'Peajes y combustible', OtrosImp = 3000, OtrosARendir = '1',
       TotalAutorizado = 13500, Total = 13500, ARendir = 3000, Rendido = 0
 WHERE Estado = 'I' AND Empresa = 'ZOL' AND Tipo <> 'GU'
   AND Numero IN (SELECT min(i.Numero) FROM PersonalReintegros i
                   WHERE i.Estado = 'I' AND i.Empresa = 'ZOL' AND i.Tipo <> 'GU'
                     AND EXISTS (SELECT 1 FROM PersonalReintegros e WHERE e.Legajo = i.Legajo AND e.Estado = 'E'
                                    AND e.Empresa = 'ZOL' AND e.Numero > i.Numero)
                   GROUP BY i.Legajo ORDER BY i.Legajo LIMIT 6);

-- A paid voucher of a service still to come was issued on one of the last
-- five mornings, so its print and its payment are behind us.
UPDATE PersonalReintegros
   SET AltaFecha = datetime(date(getdate()), '-' || (1 + (Numero / 5) % 5) || ' days', '+10 hours', '+' || ((Numero % 7) * 20) || ' minutes')
 WHERE Estado = 'P' AND Tipo <> 'GU' AND datetime(AltaFecha, '+30 minutes') > getdate();
UPDATE PersonalReintegros
   SET ImpresoFecha = datetime(AltaFecha, '+10 minutes'), ImpresoUsuario = AltaUsuario,
       Reimpresiones = CASE WHEN Numero % 7 = 0 THEN 1 ELSE 0 END
 WHERE Estado IN ('I', 'P') AND Tipo <> 'GU';
-- Paid at the counter of the company's head traffic office half an hour
-- after they were issued (the guard vouchers were paid two hours after);
-- every other trip of Zolm Bus that has come back is closed at its arrival.
UPDATE PersonalReintegros
   SET PagadoFecha = datetime(AltaFecha, '+30 minutes'), PagadoUsuario = 'SUPERV',
       PagadoAgencia = CASE WHEN Empresa = 'RPA' THEN 'BBL001' ELSE 'RET001' END,
       CerroVuelta = '0', CierreFecha = NULL, CierreUsuario = ''
 WHERE Estado = 'P' AND Tipo <> 'GU';
UPDATE PersonalReintegros
   SET CerroVuelta = '1', CierreUsuario = 'SUPERV',
       CierreFecha = (SELECT coalesce(s.Llegada, s.Fecha) FROM Servicios s WHERE s.ServicioId = PersonalReintegros.ServicioId)
 WHERE Estado = 'P' AND Tipo <> 'GU' AND Empresa = 'ZOL' AND Numero % 2 = 0
   AND (SELECT coalesce(s.Llegada, s.Fecha) FROM Servicios s WHERE s.ServicioId = PersonalReintegros.ServicioId) <= getdate();
-- The vouchers of a day are paid by the clerk at the counter that day, whose
-- takings are in the box (139_tarifas_agencias.sql: the supervisor on even
-- days back from today, the dispatcher on odd ones).
UPDATE PersonalReintegros
   SET PagadoUsuario = CASE WHEN CAST(julianday(date(getdate())) - julianday(date(PagadoFecha)) AS INTEGER) % 2 = 0
                            THEN 'SUPERV' ELSE 'DESPACH' END
 WHERE Estado = 'P' AND PagadoFecha IS NOT NULL;
-- Each payment took the cash out of the office's box as one movement "R+"
-- of the vouchers paid at that moment, whose number they keep.
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT Empresa, PagadoAgencia, PagadoFecha, 'R+',
       'Pago de ' || count(*) || CASE WHEN count(*) = 1 THEN ' vale' ELSE ' vales' END || ' de reintegro',
       sum(TotalAutorizado), PagadoUsuario, PagadoFecha, 'EFEC'
  FROM PersonalReintegros
 WHERE Estado = 'P'
 GROUP BY Empresa, PagadoAgencia, PagadoFecha, PagadoUsuario
 ORDER BY PagadoFecha, Empresa, PagadoAgencia;
UPDATE PersonalReintegros
   SET PagoOrden = (SELECT c.MovimientoId FROM Agencias_CtaCte c
                     WHERE c.Tipo = 'R+' AND c.Empresa = PersonalReintegros.Empresa
                       AND c.Agencia = PersonalReintegros.PagadoAgencia AND c.Fecha = PersonalReintegros.PagadoFecha
                       AND c.Usuario = PersonalReintegros.PagadoUsuario)
 WHERE Estado = 'P';
INSERT INTO PersonalReintegrosPagos (Orden, Empresa, Agencia, Fecha, Usuario, Importe)
SELECT MovimientoId, Empresa, Agencia, Fecha, Usuario, Importe FROM Agencias_CtaCte WHERE Tipo = 'R+' ORDER BY MovimientoId;
UPDATE PersonalReintegros SET AnuladoFecha = min(datetime(AltaFecha, '+1 hour'), getdate()), AnuladoUsuario = 'SUPERV'
 WHERE Estado = 'A' AND Tipo <> 'GU';

-- What was settled so far, with a receipt of tolls: the next day, or two
-- hours after the payment (or now, when sooner) when that day has not come yet.
CREATE TEMP TABLE DemoRendido AS
SELECT Empresa, Numero, PagadoAgencia AS Agencia, EmpresaLegajo, Legajo, Rendido,
       CASE WHEN datetime(PagadoFecha, '+1 day') <= getdate() THEN datetime(PagadoFecha, '+1 day')
            ELSE min(datetime(PagadoFecha, '+2 hours'), getdate()) END AS Momento
  FROM PersonalReintegros WHERE Estado = 'P' AND Rendido > 0;
INSERT INTO PersonalRendiciones (Empresa, Numero, Agencia, EmpresaLegajo, Legajo, Fecha, Monto, Usuario, AltaFecha)
SELECT Empresa, Numero, Agencia, EmpresaLegajo, Legajo, date(Momento), Rendido, 'SUPERV', Momento FROM DemoRendido;
INSERT INTO PersonalRendicionesItems (CabeceraId, Item, Tipo, Comprobante, Importe, Comentario)
SELECT CabeceraId, 1, 'COMP', 'PE', Monto, 'Peajes de la ida' FROM PersonalRendiciones;

-- The current accounts: what each payment left to account for, and then its settlement.
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT Empresa, EmpresaLegajo, Legajo, PagadoFecha, 'RP', 'Reintegro ' || Numero || ' a rendir', ARendir, Numero, PagadoUsuario, PagadoFecha
  FROM PersonalReintegros WHERE Estado = 'P' AND ARendir > 0 ORDER BY PagadoFecha, Empresa, Numero;
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT Empresa, EmpresaLegajo, Legajo, Momento, 'RE', 'Rendición del reintegro ' || Numero, Rendido, Numero, 'SUPERV', Momento
  FROM DemoRendido ORDER BY Momento, Empresa, Numero;
DROP TABLE DemoRendido;

-- The vouchers' rights (pay, settle, close trips, extraordinary payments)
-- and the current account's (movement types, entries), for the supervisor;
-- the dispatcher may pay and settle.
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) FROM Seguridad_Acciones) + row_number() OVER (ORDER BY d.Orden), d.Descripcion
  FROM (SELECT 1 AS Orden, 'Pagar' AS Descripcion UNION ALL SELECT 2, 'Rendir' UNION ALL SELECT 3, 'Cerrar Vuelta'
        UNION ALL SELECT 4, 'Pago Extraordinario de Reintegros' UNION ALL SELECT 5, 'Tabla Movim' UNION ALL SELECT 6, 'Actualizar') d
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = d.Descripcion);
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s, Seguridad_Acciones a
 WHERE s.Modulo = 2 AND ((s.Descripcion = 'Reintegros' AND a.Descripcion IN ('Pagar', 'Rendir', 'Cerrar Vuelta', 'Pago Extraordinario de Reintegros'))
                      OR (s.Descripcion = 'Personal Cta Cte' AND a.Descripcion IN ('Tabla Movim', 'Actualizar')));
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', u.Legajo, p.Modulo, p.SubSistema, p.Accion
  FROM Seguridad_Permisos p
  JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
  JOIN Seguridad_Acciones a ON a.Accion = p.Accion,
       (SELECT 1001 AS Legajo UNION ALL SELECT 1003) u
 WHERE (s.Descripcion = 'Reintegros' AND a.Descripcion IN ('Pagar', 'Rendir', 'Cerrar Vuelta', 'Pago Extraordinario de Reintegros')
        AND (u.Legajo = 1001 OR a.Descripcion IN ('Pagar', 'Rendir')))
    OR (s.Descripcion = 'Personal Cta Cte' AND a.Descripcion IN ('Tabla Movim', 'Actualizar') AND u.Legajo = 1001);
