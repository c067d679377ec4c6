-- Personal_Reintegros_Items_TmpDel()
-- Empties the session's sections of the voucher being saved.
@include staffpay/_common/ReintegrosItemsTmp.sql;
DELETE FROM ReintegrosItemsTmp;
