-- Personal_Reintegros_Vale_Reporte(@Empresa, @Conexion)
-- The vouchers of a print batch, one line each.
SELECT r.Empresa, printf('%d', r.Numero) AS Numero, strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS Fecha,
       r.EmpresaLegajo || ' ' || r.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres AS Personal,
       coalesce(s.Servicio || ' ' || strftime('%d/%m/%Y %H:%M', s.Fecha), '') AS Servicio,
       r.TotalAutorizado AS Autorizado, r.TotalNoAutorizado AS NoAutorizado, r.ARendir - r.Rendido AS ARendir,
       CASE WHEN r.Reimpresiones > 0 THEN 'Reimpresión ' || r.Reimpresiones ELSE '' END AS Reimpresion
  FROM PersonalReintegrosLotes l
  JOIN PersonalReintegros r ON r.Empresa = l.Empresa AND r.Numero = l.Numero
  JOIN Personal p ON p.Legajo = r.Legajo
  LEFT JOIN Servicios s ON s.ServicioId = r.ServicioId
 WHERE l.Conexion = @Conexion AND l.Empresa = codigo(@Empresa)
 ORDER BY r.Numero;
