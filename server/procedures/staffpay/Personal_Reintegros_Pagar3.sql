-- Personal_Reintegros_Pagar3(@Empresa, @Agencia, @Usuario, @Total, @Trafico, @Rendicion, @Cero, @Extraordinario)
-- Pays the vouchers of the session's list out of the agency's cash: one
-- cash movement "R+" (in cash) of the authorised total for all of them,
-- whose number the vouchers keep; what each leaves to account for is posted
-- to the person's current account. The total arrives as the caller read it
-- (the list's authorised total, the board's sum of totals); when it is
-- neither of the vouchers' own, they changed since they were read and
-- nothing is paid. The amount paid is what the vouchers authorise. Answers
-- what was paid.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/ValesTmp.sql;
SELECT codigo(@Empresa) AS "@E", codigo(@Agencia) AS "@Ag",
       (SELECT count(*) FROM ValesTmp) AS "@Cuantos", 'Pagar' AS "@Derecho";
@include staffpay/_common/DerechoReintegros.sql;
SELECT @Permitido AS "@PuedePagar", 'Pago Extraordinario de Reintegros' AS "@Derecho";
@include staffpay/_common/DerechoReintegros.sql;
SELECT 8 AS "@refuse", 'No tiene permiso para pagar reintegros' AS "@message" WHERE @PuedePagar = 0;
SELECT 9 AS "@refuse", 'No tiene permiso para el pago extraordinario de reintegros' AS "@message"
 WHERE @Extraordinario = '1' AND @Permitido = 0;
SELECT 1 AS "@refuse", 'No hay reintegros seleccionados' AS "@message" WHERE @Cuantos = 0;
SELECT 2 AS "@refuse", 'Falta la agencia que paga' AS "@message" WHERE @Ag = '';
SELECT 3 AS "@refuse", 'Seleccionó servicios que pertenecen a distintas empresas' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ValesTmp WHERE Empresa <> @E);
SELECT 6 AS "@refuse", 'Seleccionó reintegros ya pagados' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ValesTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero
                WHERE r.Estado = 'P');
SELECT 4 AS "@refuse", 'El reintegro ' || t.Numero || ' no fue impreso' AS "@message"
  FROM ValesTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero
 WHERE r.ImpresoFecha IS NULL OR r.Estado NOT IN ('I') LIMIT 1;
SELECT 5 AS "@refuse", 'El reintegro ' || t.Numero || ' no existe' AS "@message"
  FROM ValesTmp t WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.Empresa = t.Empresa AND r.Numero = t.Numero) LIMIT 1;
SELECT 7 AS "@refuse", 'La empresa ' || @E || ' no tiene el movimiento de caja R+ de pago de reintegros' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos WHERE Empresa = @E AND Codigo = 'R+' AND Anulado = 0);
SELECT sum(r.TotalAutorizado) AS "@Pagado", sum(r.Total) AS "@Totales",
       replace(replace(trim(coalesce(@Total, '')), ',', ''), '$', '') AS "@Leido"
  FROM ValesTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero;
SELECT 10 AS "@refuse",
       'Los importes de los reintegros cambiaron desde que se leyeron; vuelva a buscarlos antes de pagar' AS "@message"
 WHERE round(dinero(@Leido), 2) NOT IN (round(@Pagado, 2), round(@Totales, 2));
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
VALUES (@E, @Ag, getdate(), 'R+',
        'Pago de ' || @Cuantos || CASE WHEN @Cuantos = 1 THEN ' vale' ELSE ' vales' END || ' de reintegro',
        @Pagado, @UsuarioSesion, getdate(), 'EFEC');
SELECT last_insert_rowid() AS "@Orden";
INSERT INTO PersonalReintegrosPagos (Orden, Empresa, Agencia, Fecha, Usuario, Importe, Trafico, Rendicion, Extraordinario)
VALUES (@Orden, @E, @Ag, getdate(), @UsuarioSesion, @Pagado, CASE WHEN @Trafico = '0' THEN '0' ELSE '1' END,
        coalesce(CAST(nullif(trim(coalesce(@Rendicion, '')), '') AS INT), 0), CASE WHEN @Extraordinario = '1' THEN '1' ELSE '0' END);
UPDATE PersonalReintegros
   SET Estado = 'P', PagadoFecha = getdate(), PagadoUsuario = @UsuarioSesion, PagadoAgencia = @Ag, PagoOrden = @Orden
 WHERE EXISTS (SELECT 1 FROM ValesTmp t WHERE t.Empresa = PersonalReintegros.Empresa AND t.Numero = PersonalReintegros.Numero);
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT r.Empresa, r.EmpresaLegajo, r.Legajo, getdate(), 'RP', 'Reintegro ' || r.Numero || ' a rendir', round(r.ARendir - r.Rendido, 4),
       r.Numero, @UsuarioSesion, getdate()
  FROM PersonalReintegros r
 WHERE r.PagoOrden = @Orden AND r.ARendir - r.Rendido > 0
   AND EXISTS (SELECT 1 FROM Personal_Movimientos m WHERE m.Empresa = r.Empresa AND m.Codigo = 'RP');
SELECT 0 AS Error, '' AS Mensaje, @Orden AS Orden, @Cuantos AS Cantidad, @Pagado AS "Importe::money", @Ag AS Agencia,
       coalesce((SELECT Nombre FROM Agencias WHERE Agencia = @Ag), '') AS AgenciaNombre;
