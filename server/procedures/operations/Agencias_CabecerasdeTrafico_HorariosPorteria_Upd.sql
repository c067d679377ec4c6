-- Agencias_CabecerasdeTrafico_HorariosPorteria_Upd(@HD_id, @Id, @HoraDesde, @HoraHasta, @Minutos, @Revision)
-- Changes a gatehouse band of a head office's suggested times.
UPDATE Agencias_CabecerasdeTrafico_HorariosPorteria
   SET HoraDesde = substr(trim(@HoraDesde), 1, 5), HoraHasta = substr(trim(@HoraHasta), 1, 5),
       Valor = CAST(coalesce(nullif(trim(@Minutos), ''), '0') AS INT),
       Revision = CAST(nullif(trim(coalesce(@Revision, '')), '') AS INT)
 WHERE HD_id = CAST(trim(coalesce(@HD_id, '')) AS INT) AND CabeceraId = CAST(trim(coalesce(@Id, '')) AS INT);
