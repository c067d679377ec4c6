-- Descuentos_Servicios_Tmp_Alta(@Empresa, @Tipo)
-- A batch row: one discount for the session's discount rows, which the
-- applying call at the end of the same batch takes and clears.
@include planning/_common/DescuentosServiciosTmp.sql;
SELECT 'Tipo de descuento vacío' AS "@raiserror" WHERE trim(coalesce(@Tipo, '')) = '';
INSERT INTO DescuentosServiciosTmp (Empresa, Tipo)
VALUES (codigo(@Empresa),
        trim(@Tipo));
