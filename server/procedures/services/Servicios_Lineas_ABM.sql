-- Servicios_Lineas_ABM(@Operacion, @Empresa, @Codigo, @Descripcion, @Usuario)
-- Adds ("A") or modifies ("M") a line of a company (a combo text): a code
-- of exactly four characters without blanks and a description of at most
-- 30; a modification changes only the description.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Operacion, ''))) AS "@Op", coalesce(@Codigo, '') AS "@C",
       trim(coalesce(@Descripcion, '')) AS "@D";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'No existe la empresa' AS "@message" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 3 AS "@refuse", 'El código debe tener 4 caracteres' AS "@message" WHERE length(@C) <> 4;
SELECT 4 AS "@refuse", 'El código no puede contener espacios en blanco' AS "@message" WHERE instr(@C, ' ') > 0;
SELECT 5 AS "@refuse", 'Debe ingresar una descripción válida' AS "@message" WHERE @D = '';
SELECT 6 AS "@refuse", 'La descripción no puede tener más de 30 caracteres' AS "@message" WHERE length(@D) > 30;
SELECT 7 AS "@refuse", 'Ya existe la línea ' || @C AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Lineas WHERE Empresa = @E AND Linea = @C);
SELECT 8 AS "@refuse", 'No existe la línea ' || @C AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Lineas WHERE Empresa = @E AND Linea = @C);
INSERT INTO Lineas (Empresa, Linea, Descripcion, AltaUsuario, AltaFecha)
SELECT @E, @C, @D, @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE Lineas SET Descripcion = @D, ModifUsuario = @UsuarioSesion, ModifFecha = getdate()
 WHERE Empresa = @E AND Linea = @C AND @Op = 'M';
SELECT 0 AS Error, '' AS Mensaje;
