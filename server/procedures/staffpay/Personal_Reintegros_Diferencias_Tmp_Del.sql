-- Personal_Reintegros_Diferencias_Tmp_Del()
-- Empties the session's calculated values of the voucher being saved.
@include staffpay/_common/ReintegrosItemsTmp.sql;
DELETE FROM ReintegrosDiferenciasTmp;
