-- Servicios_Info_HrsKms_Borrar()
-- Empties the session's table of the per-person reports.
@include staffpay/_common/InfoHrsKmsTmp.sql;
DELETE FROM Servicios_Info_HrsKms_Tmp;
