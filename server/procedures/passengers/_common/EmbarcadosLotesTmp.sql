-- The session's temporary table EmbarcadosLotesTmp, made at its first use:
-- the batches of the boarding save being sent that were refused ('V' the
-- sale on boarding, 'A' the pass coupons) with the reason, so that the
-- boarded list of the same save is not applied without them and its refusal
-- says why.
CREATE TEMP TABLE IF NOT EXISTS EmbarcadosLotesTmp (Lote TEXT PRIMARY KEY, Texto TEXT);
