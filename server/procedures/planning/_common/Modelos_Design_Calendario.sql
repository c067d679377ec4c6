-- The calendar sets of the model editors that keep one row of day marks per
-- year: masks and period, year rows, holidays of the period with their
-- description, dated services ("0": active). Reads @E, @Codigo, @EsNuevo
-- (empty sets for a new model).
SELECT Dias, Meses, VigenciaDesde, VigenciaHasta
  FROM Modelos WHERE NOT @EsNuevo AND Empresa = @E AND Modelo = @Codigo;
SELECT p.Anio, p.Mes01, p.Mes02, p.Mes03, p.Mes04, p.Mes05, p.Mes06, p.Mes07, p.Mes08, p.Mes09, p.Mes10,
       p.Mes11, p.Mes12
  FROM ModelosPeriodos p
 WHERE NOT @EsNuevo AND p.Empresa = @E AND p.Modelo = @Codigo
 ORDER BY p.Anio;
SELECT f.Fecha, f.Descripcion
  FROM Feriados f
  JOIN Modelos m ON m.Empresa = @E AND m.Modelo = @Codigo
 WHERE NOT @EsNuevo AND f.Fecha BETWEEN date(m.VigenciaDesde) AND date(m.VigenciaHasta)
 ORDER BY f.Fecha;
SELECT date(s.Fecha) AS "Fecha::date",
       CASE WHEN s.Estado = 'AC' THEN '0' ELSE '1' END AS "Anulado::char(1)"
  FROM Servicios s
 WHERE NOT @EsNuevo AND s.Empresa = @E AND s.Servicio = @Codigo
 ORDER BY s.Fecha;
