-- Personal_Movimientos2_ABMD(@Operacion, @Empresa, @Codigo, @Descripcion, @Suma, @Usuario, @Sistema = '0')
-- Adds a movement type ("A") or changes the description of one ("M"); the
-- code and the sign of a stored type do not change. @Sistema marks a new
-- type as the system's.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C",
       trim(coalesce(@Descripcion, '')) AS "@D",
       CASE WHEN trim(coalesce(@Suma, '')) = '1' THEN '1' ELSE '0' END AS "@S",
       CASE WHEN trim(coalesce(@Sistema, '')) = '1' THEN '1' ELSE '0' END AS "@Sis";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'El código debe tener 2 caracteres' AS "@message" WHERE length(@C) <> 2;
SELECT 3 AS "@refuse", 'Debe ingresar una descripción válida' AS "@message" WHERE @D = '' OR length(@D) > 30;
SELECT 4 AS "@refuse", 'La empresa no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 5 AS "@refuse", 'Ya existe un movimiento con el código ' || @C AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @C);
SELECT 6 AS "@refuse", 'El movimiento no existe' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @C);
SELECT 7 AS "@refuse", 'El movimiento es del sistema: no se puede modificar' AS "@message"
 WHERE @Op = 'M' AND EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @C AND Sistema = '1');
INSERT INTO Personal_Movimientos (Empresa, Codigo, Descripcion, Suma, Sistema, Anulado, AltaUsuario, AltaFecha)
SELECT @E, @C, @D, @S, @Sis, '0', @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE Personal_Movimientos SET Descripcion = @D WHERE @Op = 'M' AND Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
