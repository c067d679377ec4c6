-- Agencias_Movimientos_Anteriores_Alta(@Empresa, @Agencia, @Fecha, @Tipo, @Comentario, @Importe, @Usuario, @CambioAgenciaId)
-- Enters a movement tied to an agency change in an agency's current account;
-- returns 0 when entered, 6 for a change id that is not a number.
@include shell/_common/Usuario_Sesion.sql;
SELECT CASE WHEN trim(coalesce(@CambioAgenciaId, '')) GLOB '[0-9]*' AND NOT trim(@CambioAgenciaId) GLOB '*[^0-9]*'
            THEN CAST(trim(@CambioAgenciaId) AS INT) END AS "@CambioAgencia";
SELECT 6 AS "@return" WHERE @CambioAgencia IS NULL;
@include pricing/_common/CtaCte_Alta.sql;
