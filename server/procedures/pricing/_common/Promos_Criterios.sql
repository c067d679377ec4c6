-- Reads the criteria arguments of a search or a save (@Empresa, @Numero,
-- @Origen, @Destino, @PasaPor, @HoraDesde, @HoraHasta, @FechaDesde,
-- @FechaHasta, @Domingo ... @Sabado, @SoloTramo) and sets @EmpresaPromo,
-- @NumeroPromo, @OrigenPromo, @DestinoPromo, @PasaPorPromo (codes, '' for
-- any), @ParadaOrigen, @ParadaDestino, @ParadaPasaPor (stops, NULL for any),
-- @Desde, @Hasta (ISO dates), @HDesde, @HHasta ("hh:nn"), @Dias (seven
-- "1"/"0", Sunday first) and @Solo (1 for only the stretch).
SELECT codigo(@Empresa) AS "@EmpresaPromo",
       CAST(coalesce(nullif(trim(coalesce(@Numero, '')), ''), '0') AS INT) AS "@NumeroPromo",
       trim(coalesce(@Origen, '')) AS "@OrigenPromo",
       trim(coalesce(@Destino, '')) AS "@DestinoPromo",
       trim(coalesce(@PasaPor, '')) AS "@PasaPorPromo",
       fecha(@FechaDesde) AS "@Desde",
       fecha(@FechaHasta) AS "@Hasta",
       coalesce(nullif(trim(coalesce(@HoraDesde, '')), ''), '00:00') AS "@HDesde",
       coalesce(nullif(trim(coalesce(@HoraHasta, '')), ''), '23:59') AS "@HHasta",
       CASE WHEN trim(coalesce(@Domingo, '')) = '1' THEN '1' ELSE '0' END
    || CASE WHEN trim(coalesce(@Lunes, '')) = '1' THEN '1' ELSE '0' END
    || CASE WHEN trim(coalesce(@Martes, '')) = '1' THEN '1' ELSE '0' END
    || CASE WHEN trim(coalesce(@Miercoles, '')) = '1' THEN '1' ELSE '0' END
    || CASE WHEN trim(coalesce(@Jueves, '')) = '1' THEN '1' ELSE '0' END
    || CASE WHEN trim(coalesce(@Viernes, '')) = '1' THEN '1' ELSE '0' END
    || CASE WHEN trim(coalesce(@Sabado, '')) = '1' THEN '1' ELSE '0' END AS "@Dias",
       trim(coalesce(@SoloTramo, '')) = '1' AS "@Solo";
SELECT CAST(nullif(@OrigenPromo, '') AS INT) AS "@ParadaOrigen",
       CAST(nullif(@DestinoPromo, '') AS INT) AS "@ParadaDestino",
       CAST(nullif(@PasaPorPromo, '') AS INT) AS "@ParadaPasaPor";
