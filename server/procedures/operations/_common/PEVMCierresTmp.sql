-- The session's temporary table PEVMCierresTmp: the closings to settle, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS PEVMCierresTmp (CierreCajaId TEXT, PEVMCierreCajaId TEXT, Sesion TEXT);
