-- The session's vouchers of the print batch being sent, and the key of the
-- batch. Made at their first use.
CREATE TEMP TABLE IF NOT EXISTS ValesImpresionTmp (Empresa TEXT, Numero INT);
CREATE TEMP TABLE IF NOT EXISTS ValesImpresionLoteTmp (Conexion INT);
