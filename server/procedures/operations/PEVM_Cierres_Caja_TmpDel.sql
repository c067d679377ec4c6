-- PEVM_Cierres_Caja_TmpDel(@Sesion)
-- Empties the closings to settle of this connection.
@include operations/_common/PEVMCierresTmp.sql;
DELETE FROM PEVMCierresTmp WHERE Sesion = coalesce(@Sesion, '');
