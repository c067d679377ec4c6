-- Agencias_CabecerasdeTrafico_HorariosPorteria_Grilla(@Id)
-- The gatehouse bands of a head office's suggested-times record.
SELECT HD_id, HoraDesde, HoraHasta, Valor
  FROM Agencias_CabecerasdeTrafico_HorariosPorteria
 WHERE CabeceraId = CAST(trim(coalesce(@Id, '')) AS INT)
 ORDER BY HoraDesde, HD_id;
