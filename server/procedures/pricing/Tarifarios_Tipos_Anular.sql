-- Tarifarios_Tipos_Anular(@Empresa, @Codigo, @Usuario, @Anular)
-- Annuls (@Anular '1') or re-activates ('0') a fare type. Returns 0 when
-- done, 1 when the type does not exist or belongs to the system.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C", coalesce(@Anular, '') AS "@Estado";
SELECT 1 AS "@return"
 WHERE @Estado NOT IN ('0', '1')
    OR NOT EXISTS (SELECT 1 FROM Tarifarios_Tipos WHERE Empresa = @E AND Codigo = @C AND Sistema = 0);
UPDATE Tarifarios_Tipos SET Anulado = CAST(@Estado AS INT), Usuario = @UsuarioSesion, Fecha = getdate()
 WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS "@return";
