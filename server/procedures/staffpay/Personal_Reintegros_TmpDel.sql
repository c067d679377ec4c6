-- Personal_Reintegros_TmpDel()
-- Empties the session's list of selected vouchers.
@include staffpay/_comun/ValesTmp.sql;
DELETE FROM ValesTmp;
