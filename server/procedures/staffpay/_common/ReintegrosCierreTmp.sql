-- The session's close of each section being sent with a readjustment, by
-- the section's number. Made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ReintegrosCierreTmp (Item INT PRIMARY KEY, CierreVuelta TEXT);
