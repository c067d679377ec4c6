-- Personal_Rendicion_Comprobantes_Tipos_ABM(@Operacion, @ComprobanteId, @Empresa, @Codigo, @Descripcion, @Usuario)
-- Adds a receipt type ("A") or changes the description of an active one
-- ("M"). Returns 0 when done, 2 when adding a code the company has, 1 for
-- any other refusal.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C",
       rtrim(coalesce(@Descripcion, '')) AS "@D", CAST(nullif(trim(coalesce(@ComprobanteId, '')), '') AS INT) AS "@Id";
SELECT 1 AS "@return"
 WHERE @Op NOT IN ('A', 'M') OR @C = '' OR length(@C) > 2 OR trim(@D) = '' OR length(@D) > 50
    OR NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 2 AS "@return"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = @E AND Codigo = @C);
SELECT 1 AS "@return"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Personal_Rendicion_Comprobantes_Tipos
                                  WHERE ComprobanteId = @Id AND Empresa = @E AND Anulado = '0');
INSERT INTO Personal_Rendicion_Comprobantes_Tipos (Empresa, Codigo, Descripcion, AltaUsuario, AltaFecha, Anulado)
SELECT @E, @C, @D, @UsuarioSesion, getdate(), '0' WHERE @Op = 'A';
UPDATE Personal_Rendicion_Comprobantes_Tipos SET Descripcion = @D WHERE @Op = 'M' AND ComprobanteId = @Id;
SELECT 0 AS "@return";
