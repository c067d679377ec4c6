-- Personal_Reintegros_Pagar3(@Empresa, @Agencia, @Usuario, @Total, @Origen, @Rendicion, @Reservado, @Extraordinario)
-- Pays the session's vouchers through an agency's cash, for a user who
-- holds the right (and the right of extraordinary payments when the payment
-- is one). Every voucher must be of the company, printed, not annulled nor
-- paid, and the total must be theirs.
@include staffpay/_comun/ValesPagoTmp.sql;
SELECT trim(coalesce(@Empresa, '')) AS "@E", codigo(@Agencia) AS "@Ag",
       CAST(coalesce(nullif(trim(@Total), ''), '0') AS NUMERIC) AS "@Tot", 'Pagar' AS "@Derecho";
@include staffpay/_comun/DerechoReintegros.sql;
SELECT @Permitido AS "@PuedePagar", 'Pago Extraordinario de Reintegros' AS "@Derecho";
@include staffpay/_comun/DerechoReintegros.sql;
SELECT @Permitido AS "@PuedeExtraordinario";
SELECT 1 AS "@refuse", 'No tiene permiso para pagar reintegros' AS "@message" WHERE @PuedePagar = 0;
SELECT 2 AS "@refuse", 'No tiene permiso para el pago extraordinario de reintegros' AS "@message"
 WHERE trim(coalesce(@Extraordinario, '0')) = '1' AND @PuedeExtraordinario = 0;
SELECT 3 AS "@refuse", 'No hay ningún reintegro seleccionado' AS "@message" WHERE NOT EXISTS (SELECT 1 FROM ValesPagoTmp);
SELECT 4 AS "@refuse", 'La agencia de pago no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @Ag);
SELECT 5 AS "@refuse", 'Seleccionó servicios que pertenecen a distintas empresas' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ValesPagoTmp WHERE Empresa <> @E);
SELECT 6 AS "@refuse", 'No existe el reintegro ' || t.Numero AS "@message"
  FROM ValesPagoTmp t
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.Empresa = t.Empresa AND r.Numero = t.Numero
                                                         AND (t.Id IS NULL OR r.rowid = t.Id))
 LIMIT 1;
SELECT 7 AS "@refuse", 'No puede pagar reintegros anulados' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ValesPagoTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero
                WHERE r.Estado = 'A');
SELECT 8 AS "@refuse", 'Seleccionó reintegros ya pagados' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ValesPagoTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero
                WHERE r.Estado = 'P');
SELECT 9 AS "@refuse", 'Debe Imprimir los reintegros antes de pagarlos' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ValesPagoTmp t JOIN PersonalReintegros r ON r.Empresa = t.Empresa AND r.Numero = t.Numero
                WHERE r.Estado <> 'I');
SELECT 10 AS "@refuse", 'El total a pagar no coincide con el de los reintegros' AS "@message"
 WHERE abs(@Tot - (SELECT sum(r.Total) FROM ValesPagoTmp t JOIN PersonalReintegros r
                      ON r.Empresa = t.Empresa AND r.Numero = t.Numero)) > 0.005;
INSERT INTO PersonalReintegrosEstados (Empresa, Numero)
SELECT DISTINCT t.Empresa, t.Numero FROM ValesPagoTmp t
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegrosEstados e WHERE e.Empresa = t.Empresa AND e.Numero = t.Numero);
UPDATE PersonalReintegrosEstados
   SET PagadoFecha = getdate(), PagadoUsuario = upper(trim(coalesce(@Usuario, ''))), PagadoAgencia = @Ag,
       PagadoExtraordinario = CASE WHEN trim(coalesce(@Extraordinario, '0')) = '1' THEN '1' ELSE '0' END
 WHERE EXISTS (SELECT 1 FROM ValesPagoTmp t WHERE t.Empresa = PersonalReintegrosEstados.Empresa
                                              AND t.Numero = PersonalReintegrosEstados.Numero);
UPDATE PersonalReintegros SET Estado = 'P'
 WHERE EXISTS (SELECT 1 FROM ValesPagoTmp t WHERE t.Empresa = PersonalReintegros.Empresa AND t.Numero = PersonalReintegros.Numero);
DELETE FROM ValesPagoTmp;
SELECT 0 AS Error, '' AS Mensaje;
