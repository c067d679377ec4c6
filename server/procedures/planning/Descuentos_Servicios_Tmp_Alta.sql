-- Descuentos_Servicios_Tmp_Alta(@Empresa, @Tipo)
-- A batch row: one discount for the session's discount rows, which the
-- applying call at the end of the same batch takes and clears.
@include planning/_comun/DescuentosServiciosTmp.sql;
SELECT 'Tipo de descuento vacío' AS "@raiserror" WHERE trim(coalesce(@Tipo, '')) = '';
INSERT INTO DescuentosServiciosTmp (Empresa, Tipo)
VALUES (CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0
             THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END,
        trim(@Tipo));
