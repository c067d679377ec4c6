-- Personal_Reintegros_Anular(@Empresa, @Numero, @Usuario)
-- Annuls a voucher not yet paid, for a user who holds the right.
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Numero, '')), '') AS INT) AS "@N", 'Anular' AS "@Derecho";
@include staffpay/_comun/DerechoReintegros.sql;
SELECT (SELECT Estado FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N) AS "@Estado";
SELECT 1 AS "@refuse", 'No tiene permiso para anular reintegros' AS "@message" WHERE @Permitido = 0;
SELECT 2 AS "@refuse", 'No existe el reintegro ' || coalesce(@Numero, '') AS "@message" WHERE @Estado IS NULL;
SELECT 3 AS "@refuse", 'El reintegro ya se encuentra anulado' AS "@message" WHERE @Estado = 'A';
SELECT 4 AS "@refuse", 'El reintegro ya fue cobrado' AS "@message" WHERE @Estado = 'P';
@include staffpay/_comun/ValeEstado.sql;
UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = @E AND Numero = @N;
UPDATE PersonalReintegrosEstados SET AnuladoFecha = getdate(), AnuladoUsuario = upper(trim(coalesce(@Usuario, '')))
 WHERE Empresa = @E AND Numero = @N;
SELECT 0 AS Error, '' AS Mensaje;
