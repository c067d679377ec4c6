-- Servicios_PasajerosInt_Preemb_Tmp_Del(@Lote)
-- Empties the session's pre-boarding rows.
@include passengers/_common/PreembarqueTmp.sql;
DELETE FROM PreembarqueTmp;
