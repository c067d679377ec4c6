-- Organismos_Viales_ABM(@Operacion, @EntidadId, @Codigo, @Descripcion, @TipoAsignacion, @Usuario)
-- Adds a road authority ("A") or changes the description of an active one
-- ("M"); code and assignment type stay as created. Returns 0 when done, 2
-- when adding a code that exists, 1 for any other refusal.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", trim(coalesce(@Codigo, '')) AS "@C",
       rtrim(coalesce(@Descripcion, '')) AS "@D", upper(trim(coalesce(@TipoAsignacion, ''))) AS "@T",
       CAST(nullif(trim(coalesce(@EntidadId, '')), '') AS INT) AS "@Id";
SELECT 1 AS "@return"
 WHERE @Op NOT IN ('A', 'M') OR @C = '' OR length(@C) > 6 OR trim(@D) = '' OR length(@D) > 50
    OR (@Op = 'A' AND @T NOT IN ('S', 'U'));
SELECT 2 AS "@return" WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM OrganismosViales WHERE Codigo = @C);
SELECT 1 AS "@return" WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM OrganismosViales WHERE EntidadId = @Id AND Anulado = '0');
INSERT INTO OrganismosViales (Codigo, Descripcion, TipoAsignacion, AltaUsuario, AltaFecha)
SELECT @C, @D, @T, @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE OrganismosViales SET Descripcion = @D WHERE @Op = 'M' AND EntidadId = @Id;
SELECT 0 AS "@return";
