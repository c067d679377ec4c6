-- Personal_Estados2_Plantillas_ABM(@Operacion, @PlantillaId, @Empresa, @Codigo, @Descripcion, @Usuario)
-- Adds (A) or modifies (M) a template's header. Answers one row: Error (0
-- done, 1 not saved, 2 the code exists already), Mensaje and, when done,
-- the template's id.
@include shell/_common/Usuario_Sesion.sql;
@include crew/_common/Empresa_Estados.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@Id",
       upper(trim(coalesce(@Codigo, ''))) AS "@C", trim(coalesce(@Descripcion, '')) AS "@D";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 1 AS "@refuse", 'Datos de la plantilla incompletos' AS "@message"
 WHERE @D = '' OR (@Op = 'A' AND (length(@C) <> 4 OR NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @Emp)));
SELECT 2 AS "@refuse", 'Ya existe una Plantilla de estados con ese Código.' AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM PersonalEstadosPlantillas WHERE Empresa = @Emp AND Codigo = @C);
SELECT 1 AS "@refuse", 'No existe la plantilla' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM PersonalEstadosPlantillas WHERE PlantillaId = @Id AND Empresa = @Emp);
INSERT INTO PersonalEstadosPlantillas (Empresa, Codigo, Descripcion, AltaUsuario, AltaFecha, Anulado)
SELECT @Emp, @C, @D, @UsuarioSesion, getdate(), 0 WHERE @Op = 'A';
SELECT CASE WHEN @Op = 'A' THEN last_insert_rowid() ELSE @Id END AS "@Id";
UPDATE PersonalEstadosPlantillas SET Descripcion = @D WHERE @Op = 'M' AND PlantillaId = @Id;
SELECT 0 AS Error, '' AS Mensaje, @Id AS "id::int";
