-- Organismos_Viales_Administrar_Grilla(@Empresa, @Organismo, @Vencimiento)
-- The buses in service of a company (of all when it is empty) with their
-- road-authority cards in force: only the cards of one authority when it is
-- given, only those expiring up to @Vencimiento ('mm/dd/yyyy hh:nn') when it
-- is given; with neither, the buses without cards too.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Organismo, '')) AS "@O",
       fecha(nullif(trim(coalesce(@Vencimiento, '')), '')) AS "@Hasta";
SELECT i.rowid AS "HD_UnidadId", printf('%d', i.Interno) AS "Interno::varchar(10)", coalesce(i.Patente, '') AS "Dominio::varchar(12)",
       o.EntidadId AS "HD_OrganismoVialId", coalesce(o.Codigo || ' - ' || o.Descripcion, '') AS "Organismo::varchar(60)",
       coalesce(u.Tarjeta, '') AS "Tarjeta::varchar(20)",
       coalesce(strftime('%d/%m/%Y', u.Vencimiento), '') AS "Vencimiento::varchar(10)",
       coalesce(u.AltaUsuario, '') AS "AltaUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y', u.AltaFecha), '') AS "AltaFecha::varchar(10)", i.Chasis
  FROM Internos i
       LEFT JOIN OrganismosVialesUnidades u ON u.Empresa = i.Empresa AND u.Chasis = i.Chasis AND u.Anulado = '0'
       LEFT JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId
 WHERE i.Estado <> 'Baja' AND (@E = '' OR i.Empresa = @E)
   AND (@O = '' OR o.Codigo = @O)
   AND (@Hasta IS NULL OR u.Vencimiento <= @Hasta)
 ORDER BY i.Empresa, i.Interno, o.Codigo;
