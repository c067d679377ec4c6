-- Zolm_Condiciones_LeidasBuscar(@Modulo, @Usuario)
-- The module's current conditions document and whether the user accepted it;
-- with no document in force there is nothing to accept.
SELECT COALESCE(c.DocumentoHTML, '') AS DocumentoHTML,
       COALESCE(c.CondicionId, 0) AS CondicionId,
       CASE WHEN c.CondicionId IS NULL THEN 1
            WHEN EXISTS (SELECT 1 FROM Zolm_CondicionesLeidas l
                          WHERE l.CondicionId = c.CondicionId AND l.Usuario = @Usuario) THEN 1
            ELSE 0 END AS Leida
  FROM (SELECT 1) AS uno
  LEFT JOIN (SELECT * FROM Zolm_Condiciones WHERE Modulo = @Modulo AND Vigente = 'S'
              ORDER BY CondicionId DESC LIMIT 1) AS c ON 1 = 1;
