-- The session's guard-shift entries of the guard voucher being saved. Made
-- at its first use.
CREATE TEMP TABLE IF NOT EXISTS GuardiasReintegrosItemsTmp (Empresa TEXT, Item INT, GuardiasPersonalId INT);
