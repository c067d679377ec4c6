-- Agencias_Stock_Alta(@Empresa, @Servicio)
-- The save of the first fixed-seat dialog: as Agencias_Stock_Alta2, the
-- session's seat-stock rows of the model become its fixed seats.
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/Agencias_Stock_Aplicar.sql;
