-- Personal_Reintegros_TmpDel()
-- Empties the session's list of selected vouchers.
@include staffpay/_common/ValesTmp.sql;
DELETE FROM ValesTmp;
