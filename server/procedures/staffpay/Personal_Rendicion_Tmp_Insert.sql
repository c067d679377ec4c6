-- Personal_Rendicion_Tmp_Insert(@Empresa, @Agencia, @Numero, @EmpresaLegajo, @Legajo, @Fecha, @Comentario, @Importe, @Usuario, @Tipo, @Comprobante, @Conexion)
-- One cash or receipt item of a settlement, kept until its header is saved
-- in the same batch; a refused item fails the whole batch (a raised error).
@include staffpay/_common/RendicionTmp.sql;
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N", trim(coalesce(@Tipo, '')) AS "@T",
       dinero(replace(replace(@Importe, '$', ''), ',', '')) AS "@Monto";
SELECT 'El reintegro ' || @N || ' no está pagado' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado = 'P');
SELECT 'Tipo de item inválido' AS "@raiserror" WHERE @T NOT IN ('EFEC', 'COMP');
SELECT 'Existen Montos en Cero ($0) en la grilla de items.' AS "@raiserror" WHERE coalesce(@Monto, 0) <= 0;
SELECT 'Ya seleccionó un Item en Efectivo.' AS "@raiserror"
 WHERE @T = 'EFEC' AND EXISTS (SELECT 1 FROM RendicionTmp WHERE Conexion = @Conexion AND Tipo = 'EFEC');
SELECT 'El importe rendido en Efectivo no puede superar el monto pendiente de rendición' AS "@raiserror"
 WHERE @T = 'EFEC' AND EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND ARendir - Rendido < @Monto);
SELECT 'El tipo de comprobante ' || coalesce(@Comprobante, '') || ' no existe' AS "@raiserror"
 WHERE @T = 'COMP' AND NOT EXISTS (SELECT 1 FROM Personal_Rendicion_Comprobantes_Tipos
                                    WHERE Empresa = @E AND Codigo = trim(coalesce(@Comprobante, '')) AND Anulado = '0');
SELECT 'El comentario no puede superar los 30 caracteres' AS "@raiserror" WHERE length(coalesce(@Comentario, '')) > 30;
INSERT INTO RendicionTmp (Conexion, Empresa, Agencia, Numero, EmpresaLegajo, Legajo, Fecha, Comentario, Importe, Usuario, Tipo, Comprobante)
VALUES (@Conexion, @E, codigo(@Agencia), @N, codigo(@EmpresaLegajo), CAST(@Legajo AS INT), fecha(@Fecha), coalesce(@Comentario, ''),
        @Monto, upper(@Usuario), @T, CASE WHEN @T = 'COMP' THEN trim(@Comprobante) ELSE '' END);
SELECT 0 AS Error, '' AS Mensaje;
