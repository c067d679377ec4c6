-- Agencias_Movimientos_Tipos_ABM(@Opcion, @Empresa, @Codigo, @Descripcion, @CtaCte, @CajaAgencia, @ModificaSaldo, @IngresosExtraordinarios, @Suma, @AltaFecha, @AltaUsuario)
-- Adds (@Opcion 'A') or modifies ('M') a movement type of the agencies'
-- current accounts; @AltaFecha is "dd/mm/yyyy" and @AltaUsuario the user, who
-- needs the right to update the movement types. Returns 0 when done, 1 when
-- the code of an add exists already, 2 without the right, 3 for a missing
-- code or description, 4 when the type to modify does not exist, belongs to
-- the system or has been used.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Codigo, ''))) AS "@C", trim(coalesce(@Descripcion, '')) AS "@D",
       upper(trim(coalesce(@Opcion, ''))) AS "@Op",
       'Agencias CtaCte Tabla Movim' AS "@SubSistemaDerecho", 'Actualizar' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT CASE WHEN trim(coalesce(@AltaFecha, '')) GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9]'
            THEN substr(trim(@AltaFecha), 7, 4) || '-' || substr(trim(@AltaFecha), 4, 2) || '-' || substr(trim(@AltaFecha), 1, 2)
            ELSE date(getdate()) END AS "@Alta";
SELECT 2 AS "@return" WHERE NOT @TieneDerecho;
SELECT 3 AS "@return" WHERE @Op NOT IN ('A', 'M') OR @C = '' OR length(@C) > 4 OR @D = '' OR length(@D) > 40;
SELECT 1 AS "@return" WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos WHERE Empresa = @E AND Codigo = @C);
SELECT 4 AS "@return"
 WHERE @Op = 'M' AND (NOT EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos WHERE Empresa = @E AND Codigo = @C AND Sistema = 0)
                      OR EXISTS (SELECT 1 FROM Agencias_CtaCte WHERE Empresa = @E AND Tipo = @C));
INSERT INTO Agencias_Movimientos_Tipos (Empresa, Codigo, Descripcion, CtaCte, CajaAgencia, ModificaSaldo,
                                        IngresosExtraordinarios, Suma, Sistema, Anulado, AltaFecha, AltaUsuario)
SELECT @E, @C, @D, CAST(@CtaCte AS INT) <> 0, CAST(@CajaAgencia AS INT) <> 0, CAST(@ModificaSaldo AS INT) <> 0,
       CAST(@IngresosExtraordinarios AS INT) <> 0, CAST(@Suma AS INT) <> 0, 0, 0, @Alta, @UsuarioSesion
 WHERE @Op = 'A';
UPDATE Agencias_Movimientos_Tipos
   SET Descripcion = @D, CtaCte = CAST(@CtaCte AS INT) <> 0, CajaAgencia = CAST(@CajaAgencia AS INT) <> 0,
       ModificaSaldo = CAST(@ModificaSaldo AS INT) <> 0, IngresosExtraordinarios = CAST(@IngresosExtraordinarios AS INT) <> 0,
       Suma = CAST(@Suma AS INT) <> 0
 WHERE @Op = 'M' AND Empresa = @E AND Codigo = @C;
SELECT 0 AS "@return";
