-- The seat lists of a link call as rows of the session's table
-- ListasButacasTmp (Lista, Butaca): each list is seat numbers of three
-- digits or more written one after the other ("005012040"); the pieces are
-- read three digits at a time. Reads @Lista1A, @Lista1B, @Lista2A, @Lista2B
-- (a list not used is ''); refuses 9 when a list holds other than digits or
-- a length that is not a multiple of three.
CREATE TEMP TABLE IF NOT EXISTS ListasButacasTmp (Lista TEXT, Butaca INT);
DELETE FROM ListasButacasTmp;
SELECT 9 AS "@refuse", 'La lista de butacas "' || l.Texto || '" no es válida' AS "@message"
  FROM (SELECT coalesce(@Lista1A, '') AS Texto UNION ALL SELECT coalesce(@Lista1B, '')
        UNION ALL SELECT coalesce(@Lista2A, '') UNION ALL SELECT coalesce(@Lista2B, '')) l
 WHERE length(l.Texto) % 3 <> 0 OR l.Texto GLOB '*[^0-9]*'
 LIMIT 1;
WITH RECURSIVE Listas(Lista, Resto) AS (
    SELECT '1A', coalesce(@Lista1A, '') UNION ALL SELECT '1B', coalesce(@Lista1B, '')
    UNION ALL SELECT '2A', coalesce(@Lista2A, '') UNION ALL SELECT '2B', coalesce(@Lista2B, '')
), Piezas(Lista, Butaca, Resto) AS (
    SELECT Lista, NULL, Resto FROM Listas
    UNION ALL
    SELECT Lista, CAST(substr(Resto, 1, 3) AS INT), substr(Resto, 4) FROM Piezas WHERE Resto <> ''
)
INSERT INTO ListasButacasTmp (Lista, Butaca) SELECT DISTINCT Lista, Butaca FROM Piezas WHERE Butaca IS NOT NULL;
