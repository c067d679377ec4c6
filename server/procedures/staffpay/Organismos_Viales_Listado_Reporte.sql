-- Organismos_Viales_Listado_Reporte(@Empresa, @Organismo, @Vencimiento)
-- The cards of the buses, as the administration lists them, for printing.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Organismo, '')) AS "@O",
       fecha(nullif(trim(coalesce(@Vencimiento, '')), '')) AS "@Hasta";
SELECT i.Empresa, printf('%d', i.Interno) AS "Interno::varchar(10)", coalesce(i.Patente, '') AS "Dominio::varchar(12)",
       coalesce(o.Codigo || ' - ' || o.Descripcion, '') AS "Organismo::varchar(60)", coalesce(u.Tarjeta, '') AS "Tarjeta::varchar(20)",
       coalesce(strftime('%d/%m/%Y', u.Vencimiento), '') AS "Vencimiento::varchar(10)"
  FROM Internos i
       LEFT JOIN OrganismosVialesUnidades u ON u.Empresa = i.Empresa AND u.Chasis = i.Chasis AND u.Anulado = '0'
       LEFT JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId
 WHERE i.Estado <> 'Baja' AND (@E = '' OR i.Empresa = @E)
   AND (@O = '' OR o.Codigo = @O)
   AND (@Hasta IS NULL OR u.Vencimiento <= @Hasta)
 ORDER BY i.Empresa, i.Interno, o.Codigo;
