-- Personal_Reintegros_Plant_ABM(@Operacion, @Empresa, @Codigo, @Descripcion, @Observaciones, @DesayunoCant, @AlmuerzoCant, @MeriendaCant, @CenaCant, @CamaCant, @MontoFijo, @Usuario)
-- Adds ("A") or modifies ("M") a reimbursement template, for a user who
-- holds the board's right over the reimbursements. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Reintegros' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT 7 AS "@refuse", 'No tiene permiso para modificar las plantillas de reintegros' AS "@message" WHERE @Permitido = 0;
SELECT EXISTS (SELECT 1 FROM (VALUES (@MontoFijo))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C",
       trim(coalesce(@Descripcion, '')) AS "@D";
SELECT 1 AS "@refuse", 'Operación no válida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'No existe la empresa ' || @E AS "@message" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 3 AS "@refuse", 'El código debe tener 3 caracteres' AS "@message" WHERE length(@C) <> 3 OR instr(@C, ' ') > 0;
SELECT 4 AS "@refuse", 'Debe ingresar una descripción válida' AS "@message" WHERE @D = '';
SELECT 5 AS "@refuse", 'Ya existe la plantilla ' || @C AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = @C);
SELECT 6 AS "@refuse", 'No existe la plantilla ' || @C AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = @C);
INSERT INTO Reintegros_Plantillas (Empresa, Codigo, Descripcion) SELECT @E, @C, @D WHERE @Op = 'A';
UPDATE Reintegros_Plantillas
   SET Descripcion = @D, Observaciones = coalesce(@Observaciones, ''),
       DesayunoCant = CAST(coalesce(nullif(trim(@DesayunoCant), ''), '0') AS INT),
       AlmuerzoCant = CAST(coalesce(nullif(trim(@AlmuerzoCant), ''), '0') AS INT),
       MeriendaCant = CAST(coalesce(nullif(trim(@MeriendaCant), ''), '0') AS INT),
       CenaCant = CAST(coalesce(nullif(trim(@CenaCant), ''), '0') AS INT),
       CamaCant = CAST(coalesce(nullif(trim(@CamaCant), ''), '0') AS INT),
       MontoFijo = coalesce(dinero(@MontoFijo), 0),
       ModUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
