-- The first editor's calendar sets. Reads @E, @Codigo, @EsNuevo. Its one
-- string per month is that of the year in which the month comes next from
-- today (the nearest year the model has a row for): the days the editor
-- shows from today on. Then the holiday dates of the period and the dated
-- services; every set empty for a new model.
SELECT CAST(strftime('%Y', getdate()) AS INT) AS "@Anio", CAST(strftime('%m', getdate()) AS INT) AS "@Mes";
SELECT coalesce((SELECT p.Mes01 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (1 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes01::char(31)",
       coalesce((SELECT p.Mes02 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (2 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes02::char(31)",
       coalesce((SELECT p.Mes03 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (3 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes03::char(31)",
       coalesce((SELECT p.Mes04 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (4 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes04::char(31)",
       coalesce((SELECT p.Mes05 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (5 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes05::char(31)",
       coalesce((SELECT p.Mes06 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (6 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes06::char(31)",
       coalesce((SELECT p.Mes07 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (7 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes07::char(31)",
       coalesce((SELECT p.Mes08 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (8 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes08::char(31)",
       coalesce((SELECT p.Mes09 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (9 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes09::char(31)",
       coalesce((SELECT p.Mes10 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (10 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes10::char(31)",
       coalesce((SELECT p.Mes11 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (11 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes11::char(31)",
       coalesce((SELECT p.Mes12 FROM ModelosPeriodos p
                  WHERE p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                  ORDER BY abs(p.Anio - (@Anio + (12 < @Mes))), p.Anio LIMIT 1), '0000000000000000000000000000000') AS "Mes12::char(31)",
       m.Dias, m.Meses, m.VigenciaDesde, m.VigenciaHasta
  FROM Modelos m
 WHERE NOT @EsNuevo AND m.Empresa = @E AND m.Modelo = @Codigo;
SELECT f.Fecha
  FROM Feriados f
  JOIN Modelos m ON m.Empresa = @E AND m.Modelo = @Codigo
 WHERE NOT @EsNuevo AND f.Fecha BETWEEN date(m.VigenciaDesde) AND date(m.VigenciaHasta)
 ORDER BY f.Fecha;
SELECT date(s.Fecha) AS "Fecha::date",
       CASE WHEN s.Estado = 'AC' THEN '0' ELSE '1' END AS "Anulado::char(1)"
  FROM Servicios s
 WHERE NOT @EsNuevo AND s.Empresa = @E AND s.Servicio = @Codigo
 ORDER BY s.Fecha;
