-- Tarifarios_Tipos_ABM(@Operacion, @Empresa, @Codigo, @Nombre, @Anulado, @Usuario)
-- Adds (@Operacion 'A') or modifies ('M') a fare type: a new code is of two
-- letters (Ñ included) or digits, kept as given (a longer code of before can
-- be modified); a name of up to 30 characters, not
-- blank, without apostrophes or tildes. Returns 0 when done, 2 when the code
-- of an add exists already, 1 for any other refusal (a bad code or name, a
-- type that does not exist or belongs to the system).
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", coalesce(@Codigo, '') AS "@C", rtrim(coalesce(@Nombre, '')) AS "@N",
       upper(trim(coalesce(@Operacion, ''))) AS "@Op", CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT 1 AS "@return"
 WHERE @Op NOT IN ('A', 'M') OR (@Op = 'A' AND NOT (@C GLOB '[A-Za-z0-9Ññ][A-Za-z0-9Ññ]'))
    OR trim(@N) = '' OR length(@N) > 30 OR instr(@N, '''') > 0 OR instr(@N, '~') > 0
    OR NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 2 AS "@return" WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Tarifarios_Tipos WHERE Empresa = @E AND Codigo = @C);
SELECT 1 AS "@return"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Tarifarios_Tipos WHERE Empresa = @E AND Codigo = @C AND Sistema = 0);
INSERT INTO Tarifarios_Tipos (Empresa, Codigo, Descripcion, Anulado, Sistema, Usuario, Fecha)
SELECT @E, @C, @N, @A, 0, @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE Tarifarios_Tipos SET Descripcion = @N, Anulado = @A, Usuario = @UsuarioSesion, Fecha = getdate()
 WHERE @Op = 'M' AND Empresa = @E AND Codigo = @C;
SELECT 0 AS "@return";
