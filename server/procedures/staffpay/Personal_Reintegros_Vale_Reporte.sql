-- Personal_Reintegros_Vale_Reporte(@Empresa, @Conexion)
-- The vouchers of a print batch of a company, one line each, for the voucher report.
SELECT r.Empresa, r.Numero, strftime('%d/%m/%Y', r.AltaFecha) AS Fecha,
       r.EmpresaLegajo || ' ' || r.Legajo AS Legajo, coalesce(trim(p.Apellido) || ', ' || trim(p.Nombres), '') AS Personal,
       CASE WHEN r.ServicioId = 0 THEN 'Guardia' ELSE coalesce(s.Servicio || ' ' || strftime('%d/%m/%Y %H:%M', s.Fecha), '') END AS Concepto,
       r.DesayunoCant AS Des, r.AlmuerzoCant AS Alm, r.MeriendaCant AS Mer, r.CenaCant AS Cen,
       r.TotalAutorizado AS "Autorizado::money", r.TotalNoAutorizado AS "NoAutorizado::money", r.Total AS "Total::money",
       CASE WHEN coalesce(e.Reimpresion, 0) > 0 THEN 'Reimpresión ' || e.Reimpresion ELSE '' END AS Copia
  FROM PersonalReintegrosImpresionesItems x
  JOIN PersonalReintegros r ON r.Empresa = x.Empresa AND r.Numero = x.Numero
  LEFT JOIN Personal p ON p.Legajo = r.Legajo
  LEFT JOIN Servicios s ON s.ServicioId = r.ServicioId
  LEFT JOIN PersonalReintegrosEstados e ON e.Empresa = r.Empresa AND e.Numero = r.Numero
 WHERE x.Conexion = CAST(nullif(trim(coalesce(@Conexion, '')), '') AS INT)
   AND substr(x.Empresa, 1, 3) = substr(trim(coalesce(@Empresa, '')), 1, 3)
 ORDER BY r.Empresa, r.Numero;
