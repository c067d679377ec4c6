-- Organismos_Viales_Listado_Reporte(@Empresa, @Organismo, @Vencimiento)
-- The cards of the buses, as the administration lists them, for printing.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Organismo, '')) AS "@O",
       fecha(nullif(trim(coalesce(@Vencimiento, '')), '')) AS "@Hasta";
SELECT t.Empresa, printf('%d', t.Interno) AS "Interno::varchar(10)", coalesce(t.Patente, '') AS "Dominio::varchar(12)",
       coalesce(t.Codigo || ' - ' || t.Descripcion, '') AS "Organismo::varchar(60)", coalesce(t.Tarjeta, '') AS "Tarjeta::varchar(20)",
       coalesce(strftime('%d/%m/%Y', t.Vencimiento), '') AS "Vencimiento::varchar(10)"
  FROM OrganismosVialesTarjetas t
 WHERE (@E = '' OR t.Empresa = @E) AND (@O = '' OR t.Codigo = @O) AND (@Hasta IS NULL OR t.Vencimiento <= @Hasta)
 ORDER BY t.Empresa, t.Interno, t.Codigo;
