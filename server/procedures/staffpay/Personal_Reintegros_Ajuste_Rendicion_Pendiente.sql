-- Personal_Reintegros_Ajuste_Rendicion_Pendiente(@Empresa, @Numero, @Agencia, @EmpresaLegajo, @Legajo, @Usuario, @NumeroPendiente, @ADescontar)
-- Deducts part of an earlier voucher's pending amount from voucher @Numero,
-- being printed: the earlier one counts it as accounted for, the new one
-- pays that much less, and the person's current account takes it back.
-- The deductions of one voucher go in one batch: a refused one fails the
-- whole batch (a raised error). Only a user who may print vouchers deducts.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N", CAST(@NumeroPendiente AS INT) AS "@NP",
       dinero(replace(replace(@ADescontar, '$', ''), ',', '')) AS "@Monto", 'Imprimir' AS "@Derecho";
@include staffpay/_common/DerechoReintegros.sql;
SELECT 'No tiene permiso para imprimir reintegros' AS "@raiserror" WHERE @Permitido = 0;
SELECT 'El importe a descontar debe ser mayor a cero' AS "@raiserror" WHERE coalesce(@Monto, 0) <= 0;
SELECT 'El reintegro ' || @N || ' no existe o ya fue cobrado' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado IN ('E', 'I'));
SELECT 'El reintegro ' || @NP || ' no tiene ese importe pendiente de rendición' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @NP AND Estado = 'P'
                      AND EmpresaLegajo = codigo(@EmpresaLegajo) AND Legajo = CAST(@Legajo AS INT)
                      AND ARendir - Rendido >= @Monto);
SELECT 'El importe a descontar supera el autorizado del reintegro ' || @N AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND TotalAutorizado < @Monto);
INSERT INTO PersonalReintegrosCompensaciones (Empresa, Numero, NumeroCompensado, Monto, Agencia, Usuario, Fecha)
VALUES (@E, @N, @NP, @Monto, codigo(@Agencia), @UsuarioSesion, getdate());
UPDATE PersonalReintegros SET Rendido = round(Rendido + @Monto, 4) WHERE Empresa = @E AND Numero = @NP;
UPDATE PersonalReintegros SET TotalAutorizado = round(TotalAutorizado - @Monto, 4), ValorCompensacion = round(ValorCompensacion + @Monto, 4)
 WHERE Empresa = @E AND Numero = @N;
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT @E, codigo(@EmpresaLegajo), CAST(@Legajo AS INT), getdate(), 'RC', 'Descontado del reintegro ' || @N, @Monto, @NP,
       @UsuarioSesion, getdate()
 WHERE EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = 'RC');
SELECT 0 AS Error, '' AS Mensaje;
