-- Abonos_Items_Tmp_Alta3(@Abono, @Empresa, @Cupon, @Butaca, @Calidad, @Agencia, @AgenciaTerminal)
-- One coupon of the session's batch of pass coupons: coupon @Cupon of pass
-- @Abono of company @Empresa on seat @Butaca in quality @Calidad, sold by
-- @Agencia, taken at the workstation of @AgenciaTerminal (combo texts count
-- by their codes).
@include passengers/_common/AbonosItemsTmp.sql;
INSERT INTO AbonosItemsTmp (Abono, Empresa, Cupon, Butaca, Calidad, Agencia, AgenciaTerminal)
VALUES (CAST(trim(coalesce(@Abono, '')) AS INT), codigo(@Empresa), CAST(trim(coalesce(@Cupon, '')) AS INT),
        CAST(trim(coalesce(@Butaca, '')) AS INT), substr(codigo(@Calidad), 1, 2), codigo(@Agencia),
        upper(codigo(@AgenciaTerminal)));
