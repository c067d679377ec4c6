-- The session's vouchers of the payment being sent. Made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ValesPagoTmp (Empresa TEXT, Numero INT, Id INT);
