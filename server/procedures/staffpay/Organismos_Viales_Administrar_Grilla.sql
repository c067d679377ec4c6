-- Organismos_Viales_Administrar_Grilla(@Empresa, @Organismo, @Vencimiento)
-- The buses in service of a company (of all when it is empty) with their
-- road-authority cards in force: only the cards of one authority when it is
-- given, only those expiring up to @Vencimiento ('mm/dd/yyyy hh:nn') when it
-- is given; with neither, the buses without cards too.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Organismo, '')) AS "@O",
       fecha(nullif(trim(coalesce(@Vencimiento, '')), '')) AS "@Hasta";
SELECT t.UnidadId AS "HD_UnidadId", printf('%d', t.Interno) AS "Interno::varchar(10)", coalesce(t.Patente, '') AS "Dominio::varchar(12)",
       t.OrganismoId AS "HD_OrganismoVialId", coalesce(t.Codigo || ' - ' || t.Descripcion, '') AS "Organismo::varchar(60)",
       coalesce(t.Tarjeta, '') AS "Tarjeta::varchar(20)",
       coalesce(strftime('%d/%m/%Y', t.Vencimiento), '') AS "Vencimiento::varchar(10)",
       coalesce(t.AltaUsuario, '') AS "AltaUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y', t.AltaFecha), '') AS "AltaFecha::varchar(10)", t.Chasis
  FROM OrganismosVialesTarjetas t
 WHERE (@E = '' OR t.Empresa = @E) AND (@O = '' OR t.Codigo = @O) AND (@Hasta IS NULL OR t.Vencimiento <= @Hasta)
 ORDER BY t.Empresa, t.Interno, t.Codigo;
