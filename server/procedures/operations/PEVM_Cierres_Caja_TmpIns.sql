-- PEVM_Cierres_Caja_TmpIns(@CierreCajaId, @PEVMCierreCajaId, @Sesion)
-- One closing to settle of this connection.
@include operations/_common/PEVMCierresTmp.sql;
INSERT INTO PEVMCierresTmp (CierreCajaId, PEVMCierreCajaId, Sesion)
VALUES (trim(coalesce(@CierreCajaId, '')), trim(coalesce(@PEVMCierreCajaId, '')), coalesce(@Sesion, ''));
