-- Personal_Reintegros_Pagar3(@Empresa, @Agencia, @Usuario, @Total, @Trafico, @Rendicion, @Cero, @Extraordinario)
-- Pays the vouchers of the session's list out of the agency's cash: one
-- cash movement for all of them; what each leaves to account for is posted
-- to the person's current account. The total arrives as the list shows it.
@include staffpay/_comun/ValesTmp.sql;
SELECT codigo(@Empresa) AS "@E", codigo(@Agencia) AS "@Ag",
       (SELECT count(*) FROM ValesTmp) AS "@Cuantos", 'Pagar' AS "@Derecho";
@include staffpay/_comun/DerechoReintegros.sql;
SELECT @Permitido AS "@PuedePagar", 'Pago Extraordinario de Reintegros' AS "@Derecho";
@include staffpay/_comun/DerechoReintegros.sql;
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
INSERT INTO PersonalReintegrosPagos (Empresa, Agencia, Fecha, Usuario, Importe, Trafico, Rendicion, Extraordinario)
SELECT @E, @Ag, getdate(), upper(@Usuario), sum(r.TotalAutorizado), CASE WHEN @Trafico = '0' THEN '0' ELSE '1' END,
       coalesce(CAST(nullif(trim(coalesce(@Rendicion, '')), '') AS INT), 0), CASE WHEN @Extraordinario = '1' THEN '1' ELSE '0' END
  FROM ValesTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero;
SELECT last_insert_rowid() AS "@Orden";
UPDATE PersonalReintegros
   SET Estado = 'P', PagadoFecha = getdate(), PagadoUsuario = upper(@Usuario), PagadoAgencia = @Ag, PagoOrden = @Orden
 WHERE EXISTS (SELECT 1 FROM ValesTmp t WHERE t.Empresa = PersonalReintegros.Empresa AND t.Numero = PersonalReintegros.Numero);
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT r.Empresa, r.EmpresaLegajo, r.Legajo, getdate(), 'RP', 'Reintegro ' || r.Numero || ' a rendir', round(r.ARendir - r.Rendido, 4),
       r.Numero, upper(@Usuario), getdate()
  FROM PersonalReintegros r
 WHERE r.PagoOrden = @Orden AND r.ARendir - r.Rendido > 0
   AND EXISTS (SELECT 1 FROM Personal_Movimientos m WHERE m.Empresa = r.Empresa AND m.Codigo = 'RP');
SELECT 0 AS Error, '' AS Mensaje, @Orden AS Orden;
