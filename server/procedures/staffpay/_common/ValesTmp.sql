-- The session's temporary table of the vouchers a print or a payment acts on.
CREATE TEMP TABLE IF NOT EXISTS ValesTmp (Orden INTEGER PRIMARY KEY, Empresa TEXT, Numero INT);
