-- Abonos_Items_Tmp_Baja(@Empresa)
-- Starts the session's batch of pass coupons of a boarding save of company
-- @Empresa's service.
@include passengers/_common/AbonosItemsTmp.sql;
@include passengers/_common/EmbarcadosLotesTmp.sql;
DELETE FROM AbonosItemsTmp;
DELETE FROM EmbarcadosLotesTmp WHERE Lote = 'A';
