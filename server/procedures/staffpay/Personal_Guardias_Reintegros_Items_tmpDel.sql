-- Personal_Guardias_Reintegros_Items_tmpDel()
-- Empties the session's guard-shift entries of the guard voucher being saved.
@include staffpay/_common/GuardiasReintegrosItemsTmp.sql;
DELETE FROM GuardiasReintegrosItemsTmp;
