-- Modelos_Calendario_Consulta2(@Empresa, @Modelo)
-- The calendar of a model: its masks (and its period), its year rows in year
-- order (year, then the day marks of January to December), the holidays of
-- its period, and the days on which it has a dated service ("0": active).
SELECT Dias, Meses, VigenciaDesde, VigenciaHasta
  FROM Modelos WHERE Empresa = @Empresa AND trim(Modelo) = trim(@Modelo);
SELECT p.Anio, p.Mes01, p.Mes02, p.Mes03, p.Mes04, p.Mes05, p.Mes06, p.Mes07, p.Mes08, p.Mes09, p.Mes10,
       p.Mes11, p.Mes12
  FROM ModelosPeriodos p
 WHERE p.Empresa = @Empresa AND trim(p.Modelo) = trim(@Modelo)
 ORDER BY p.Anio;
SELECT f.Fecha, f.Descripcion
  FROM Feriados f
  JOIN Modelos m ON m.Empresa = @Empresa AND trim(m.Modelo) = trim(@Modelo)
 WHERE f.Fecha BETWEEN date(m.VigenciaDesde) AND date(m.VigenciaHasta)
 ORDER BY f.Fecha;
SELECT date(s.Fecha) AS "Fecha::date",
       CASE WHEN s.Estado = 'AC' THEN '0' ELSE '1' END AS "Anulado::char(1)"
  FROM Servicios s
 WHERE s.Empresa = @Empresa AND trim(s.Servicio) = trim(@Modelo)
 ORDER BY s.Fecha;
