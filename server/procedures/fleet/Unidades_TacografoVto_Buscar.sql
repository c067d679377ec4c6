-- Unidades_TacografoVto_Buscar(@Empresa, @Hasta)
-- The buses of a company (combo text) still in service whose tachograph card
-- expires up to a date and time, soonest first, with the last card change.
-- "Cambio" comes empty: the window marks there the rows it changes.
SELECT codigo(@Empresa)
           AS "@Codigo",
       fecha(@Hasta) AS "@Limite";
SELECT printf('%d', i.Interno) AS "Interno::varchar(6)",
       coalesce(i.Patente, '') AS "Dominio::varchar(10)",
       coalesce(t.Marca, '') AS "Taco. Marca::varchar(30)",
       coalesce(i.TarjetaTacografo, '') AS "Taco. Nro.::varchar(20)",
       strftime('%d/%m/%Y %H:%M', i.VtoTacografo) AS "Vencimiento::varchar(16)",
       i.Estado AS "Estado::varchar(20)",
       i.Chasis AS "Chasis::varchar(30)",
       '' AS "Cambio::varchar(1)",
       coalesce(t.Usuario, '') AS "Usuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', t.Fecha), '') AS "Fecha::varchar(16)",
       coalesce(t.EmpresaLegajo, '') AS "Emp Legajo::varchar(3)",
       CASE WHEN t.Legajo IS NULL THEN '' ELSE printf('%07d', t.Legajo) END AS "Legajo::varchar(7)",
       coalesce(p.Apellido || ', ' || p.Nombres, '') AS "Apellido::varchar(90)"
  FROM Internos i
  LEFT JOIN UnidadesTacografos t ON t.Empresa = i.Empresa AND t.Chasis = i.Chasis
  LEFT JOIN Personal p ON p.Legajo = t.Legajo AND p.Empresa = t.EmpresaLegajo
 WHERE i.Empresa = @Codigo AND i.Estado <> 'Baja'
   AND i.VtoTacografo IS NOT NULL AND i.VtoTacografo <= @Limite
 ORDER BY i.VtoTacografo, i.Interno;
