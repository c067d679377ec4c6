-- Agencias_Movimientos_Alta(@Empresa, @Agencia, @Fecha, @Tipo, @Comentario, @Importe, @Usuario)
-- Enters a movement in an agency's current account; returns 0 when entered.
@include shell/_common/Usuario_Sesion.sql;
SELECT NULL AS "@CambioAgencia";
@include pricing/_common/CtaCte_Alta.sql;
