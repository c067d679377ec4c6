-- Personal_Reintegros_Imprimir3(@Empresa, @Numero, @Usuario)
-- Records the print of a voucher of the session's list (a reprint when it
-- was printed before) and answers the key the voucher report reads the
-- batch by. The first call of a batch starts the batch afresh.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/ValesTmp.sql;
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N", 'IMP' || sesion() AS "@Conexion", 'Imprimir' AS "@Derecho";
@include staffpay/_common/DerechoReintegros.sql;
SELECT 9 AS "@refuse", 'No tiene permiso para imprimir reintegros' AS "@message" WHERE @Permitido = 0;
SELECT 1 AS "@refuse", 'El reintegro ' || @N || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N);
SELECT 2 AS "@refuse", 'El reintegro ' || @N || ' se encuentra anulado' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado = 'A');
SELECT 3 AS "@refuse", 'El reintegro ' || @N || ' ya fue cobrado' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Estado = 'P');
DELETE FROM PersonalReintegrosLotes
 WHERE Conexion = @Conexion
   AND (SELECT min(Orden) FROM ValesTmp WHERE Empresa = @E AND Numero = @N) = (SELECT min(Orden) FROM ValesTmp);
INSERT OR IGNORE INTO PersonalReintegrosLotes (Conexion, Empresa, Numero) VALUES (@Conexion, @E, @N);
UPDATE PersonalReintegros
   SET Reimpresiones = Reimpresiones + CASE WHEN ImpresoFecha IS NULL THEN 0 ELSE 1 END,
       ImpresoUsuario = CASE WHEN ImpresoFecha IS NULL THEN @UsuarioSesion ELSE ImpresoUsuario END,
       ImpresoFecha = coalesce(ImpresoFecha, getdate()),
       Estado = 'I'
 WHERE Empresa = @E AND Numero = @N;
UPDATE Servicios
   SET Chofer1Reintegro = CASE WHEN Chofer1 = (SELECT Legajo FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N) THEN 'I' ELSE Chofer1Reintegro END,
       Chofer2Reintegro = CASE WHEN Chofer2 = (SELECT Legajo FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N) THEN 'I' ELSE Chofer2Reintegro END,
       Azafata1Reintegro = CASE WHEN Azafata = (SELECT Legajo FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N) THEN 'I' ELSE Azafata1Reintegro END
 WHERE ServicioId = (SELECT ServicioId FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N);
UPDATE Servicios SET Reintegros = 'I'
 WHERE ServicioId = (SELECT ServicioId FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N)
   AND NOT EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.ServicioId = Servicios.ServicioId AND r.Estado = 'E');
SELECT 0 AS Error, '' AS Mensaje, @Conexion AS Conexion;
