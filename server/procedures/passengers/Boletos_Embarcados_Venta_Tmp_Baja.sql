-- Boletos_Embarcados_Venta_Tmp_Baja()
-- Starts the session's batch of tickets to sell on boarding.
@include passengers/_common/EmbarcadosVentaTmp.sql;
@include passengers/_common/EmbarcadosLotesTmp.sql;
DELETE FROM EmbarcadosVentaTmp;
DELETE FROM EmbarcadosLotesTmp WHERE Lote = 'V';
