-- Personal_Reintegros_Imprimir3(@Empresa, @Numero, @Usuario)
-- Prints a voucher of the batch (again, when it was printed before: one
-- reprint more), for a user who holds the right. Answers Error, Mensaje and
-- the batch key the voucher report lists.
@include staffpay/_comun/ValesImpresionTmp.sql;
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Numero, '')), '') AS INT) AS "@N",
       'Imprimir' AS "@Derecho", (SELECT max(Conexion) FROM ValesImpresionLoteTmp) AS "@Conexion";
@include staffpay/_comun/DerechoReintegros.sql;
SELECT (SELECT Estado FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N) AS "@Estado";
SELECT 1 AS "@refuse", 'No tiene permiso para imprimir reintegros' AS "@message" WHERE @Permitido = 0;
SELECT 2 AS "@refuse", 'No existe el reintegro ' || coalesce(@Numero, '') AS "@message" WHERE @Estado IS NULL;
SELECT 3 AS "@refuse", 'El reintegro ' || @N || ' se encuentra anulado' AS "@message" WHERE @Estado = 'A';
SELECT 4 AS "@refuse", 'El reintegro ' || @N || ' ya fue cobrado' AS "@message" WHERE @Estado = 'P';
SELECT 5 AS "@refuse", 'El reintegro ' || @N || ' no está en la impresión' AS "@message"
 WHERE @Conexion IS NULL OR NOT EXISTS (SELECT 1 FROM ValesImpresionTmp WHERE Empresa = @E AND Numero = @N);
@include staffpay/_comun/ValeEstado.sql;
UPDATE PersonalReintegrosEstados
   SET Reimpresion = Reimpresion + CASE WHEN ImpresoFecha IS NOT NULL OR @Estado = 'I' THEN 1 ELSE 0 END,
       ImpresoFecha = getdate(), ImpresoUsuario = upper(trim(coalesce(@Usuario, '')))
 WHERE Empresa = @E AND Numero = @N;
UPDATE PersonalReintegros SET Estado = 'I' WHERE Empresa = @E AND Numero = @N;
UPDATE PersonalReintegrosImpresiones SET Usuario = upper(trim(coalesce(@Usuario, ''))) WHERE Conexion = @Conexion;
INSERT OR IGNORE INTO PersonalReintegrosImpresionesItems (Conexion, Empresa, Numero) VALUES (@Conexion, @E, @N);
SELECT 0 AS Error, '' AS Mensaje, @Conexion AS Conexion;
