-- Personal_Reintegros_TmpDel_v30()
-- Starts a print batch of the guard board: empties the session's list of
-- selected vouchers (the first voucher printed then starts the batch afresh).
@include staffpay/_common/ValesTmp.sql;
DELETE FROM ValesTmp;
