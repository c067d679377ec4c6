-- Rendicion_Reintegro2(@Empresa, @Agencia, @Numero, @EmpresaLegajo, @Legajo, @Fecha, @Comentario, @Importe, @Usuario, @Tipo)
-- A settlement of one item, cash ("EFEC ...") or a receipt ("COMP ...").
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/RendicionTmp.sql;
SELECT 'UNO' || sesion() AS "@Conexion", substr(trim(coalesce(@Tipo, '')), 1, 4) AS "@T";
DELETE FROM RendicionTmp WHERE Conexion = @Conexion;
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N",
       dinero(replace(replace(@Importe, '$', ''), ',', '')) AS "@Monto";
SELECT 1 AS "@refuse", 'El reintegro ' || @N || ' no está pagado' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado = 'P');
SELECT 2 AS "@refuse", 'Debe ingresar un importe válido' AS "@message" WHERE coalesce(@Monto, 0) <= 0;
SELECT 3 AS "@refuse", 'El importe rendido no puede superar el monto pendiente de rendición' AS "@message"
 WHERE @T = 'EFEC' AND EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND ARendir - Rendido < @Monto);
SELECT 4 AS "@refuse", 'Tipo de item inválido' AS "@message" WHERE @T NOT IN ('EFEC', 'COMP');
INSERT INTO RendicionTmp (Conexion, Empresa, Agencia, Numero, EmpresaLegajo, Legajo, Fecha, Comentario, Importe, Usuario, Tipo, Comprobante)
VALUES (@Conexion, @E, codigo(@Agencia), @N, codigo(@EmpresaLegajo), CAST(@Legajo AS INT), fecha(@Fecha),
        substr(coalesce(@Comentario, ''), 1, 30), @Monto, @UsuarioSesion, @T, '');
@include staffpay/_common/RendicionGrabar.sql;
SELECT 0 AS Error, '' AS Mensaje;
