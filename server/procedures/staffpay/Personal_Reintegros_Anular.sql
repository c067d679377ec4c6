-- Personal_Reintegros_Anular(@Empresa, @Numero, @Usuario)
-- Annuls a voucher that is neither annulled nor paid.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N", 'Anular' AS "@Derecho";
@include staffpay/_common/DerechoReintegros.sql;
SELECT 9 AS "@refuse", 'No tiene permiso para anular reintegros' AS "@message" WHERE @Permitido = 0;
SELECT 1 AS "@refuse", 'El reintegro no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N);
SELECT 2 AS "@refuse", 'El reintegro ya se encuentra anulado' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado = 'A');
SELECT 3 AS "@refuse", 'El reintegro ya fue cobrado' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado = 'P');
UPDATE PersonalReintegros SET Estado = 'A', AnuladoFecha = getdate(), AnuladoUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Numero = @N;
SELECT 0 AS Error, '' AS Mensaje;
