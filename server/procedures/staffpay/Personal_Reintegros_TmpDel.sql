-- Personal_Reintegros_TmpDel()
-- Empties the session's vouchers to pay.
@include staffpay/_comun/ValesPagoTmp.sql;
DELETE FROM ValesPagoTmp;
