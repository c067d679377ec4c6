-- Agencias_CabecerasdeTrafico_HorariosPorteria_Ins(@Id, @HoraDesde, @HoraHasta, @Minutos, @Revision)
-- Adds a gatehouse band to a head office's suggested times.
SELECT 'El registro de horarios sugeridos no existe.' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_CabecerasTrafico WHERE Id = CAST(trim(coalesce(@Id, '')) AS INT));
INSERT INTO Agencias_CabecerasdeTrafico_HorariosPorteria (CabeceraId, HoraDesde, HoraHasta, Valor, Revision)
VALUES (CAST(trim(@Id) AS INT), substr(trim(@HoraDesde), 1, 5), substr(trim(@HoraHasta), 1, 5),
        CAST(coalesce(nullif(trim(@Minutos), ''), '0') AS INT), CAST(nullif(trim(coalesce(@Revision, '')), '') AS INT));
