-- Agencias_CabecerasdeTrafico_HorariosPorteria_Del(@HD_id, @Id, @Revision)
-- Removes a gatehouse band of a head office's suggested times.
DELETE FROM Agencias_CabecerasdeTrafico_HorariosPorteria
 WHERE HD_id = CAST(trim(coalesce(@HD_id, '')) AS INT) AND CabeceraId = CAST(trim(coalesce(@Id, '')) AS INT);
