-- Unidades_TacografoVto_Reporte(@Empresa, @Hasta)
-- The rows of the tachograph-card expiry report: the buses of a company
-- (code) still in service whose card expires up to a date and time
-- ('mm/dd/yyyy hh:nn'), soonest first.
SELECT fecha(@Hasta) AS "@Limite";
SELECT printf('%d', i.Interno) AS Interno, coalesce(i.Patente, '') AS Dominio, coalesce(t.Marca, '') AS Marca,
       coalesce(i.TarjetaTacografo, '') AS Tarjeta, strftime('%d/%m/%Y %H:%M', i.VtoTacografo) AS Vencimiento,
       CASE WHEN i.VtoTacografo < getdate() THEN 'Vencida' ELSE '' END AS Situacion,
       i.Estado AS Estado,
       CASE WHEN t.Legajo IS NULL THEN '' ELSE t.EmpresaLegajo || ' ' || printf('%07d', t.Legajo) END AS Legajo,
       coalesce(p.Apellido || ', ' || p.Nombres, '') AS Apellido
  FROM Internos i
  LEFT JOIN UnidadesTacografos t ON t.Empresa = i.Empresa AND t.Chasis = i.Chasis
  LEFT JOIN Personal p ON p.Legajo = t.Legajo AND p.Empresa = t.EmpresaLegajo
 WHERE i.Empresa = trim(coalesce(@Empresa, '')) AND i.Estado <> 'Baja'
   AND i.VtoTacografo IS NOT NULL AND i.VtoTacografo <= @Limite
 ORDER BY i.VtoTacografo, i.Interno;
