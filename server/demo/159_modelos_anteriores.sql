-- Two models of ZOL made with the older editors, copies of model 1001 (its
-- journey, seat map and lists) at other hours, valid from the start of this
-- month to the end of next year. 0201, of the first editor, runs days 1 to
-- 10 and 20 of every month (one string per month for every year); 0301, of
-- the second, runs on Tuesdays and Thursdays.
INSERT INTO Modelos (Empresa, Modelo, Hora, Descripcion, Recorrido, Distribucion, Calidad, CalidadLegal, Clase,
                     TipoServicio, Provincia, EmpresaTransportista, Comentario, VigenciaDesde, VigenciaHasta, Dias,
                     Meses, HorasPactadas, KmsPactados, PlantillaReintegro, Linea, RestringirPorcentaje,
                     TipoServicioLegal, Pool, InfoPlantilla, Grupo, PuntosAPF, OrdenSalida, CodigoCNRT, Catering,
                     AgenciaTrafico, Estado, AltaFecha, AltaUsuario, Generacion)
SELECT m.Empresa, n.Modelo, n.Hora, m.Descripcion, m.Recorrido, m.Distribucion, m.Calidad, m.CalidadLegal, m.Clase,
       m.TipoServicio, m.Provincia, m.EmpresaTransportista, m.Comentario,
       date(getdate(), 'start of month') || ' 00:00:00', date(getdate(), 'start of year', '+2 years', '-1 day') || ' 00:00:00',
       n.Dias, '000000000000', m.HorasPactadas, m.KmsPactados, m.PlantillaReintegro, m.Linea, m.RestringirPorcentaje,
       m.TipoServicioLegal, m.Pool, m.InfoPlantilla, m.Grupo, 0, m.OrdenSalida, 0, m.Catering, m.AgenciaTrafico, 'IN',
       datetime(getdate(), 'start of month', '-20 days', '+9 hours'), 'SUPERV', n.Generacion
  FROM Modelos m,
       (SELECT '0201' AS Modelo, '06:15' AS Hora, '0000000' AS Dias, 2 AS Generacion
        UNION ALL SELECT '0301', '06:45', '0010100', 3) n
 WHERE m.Empresa = 'ZOL' AND m.Modelo = '1001';

WITH RECURSIVE Dias(d) AS (
    SELECT date(getdate(), 'start of month')
    UNION ALL
    SELECT date(d, '+1 day') FROM Dias WHERE d < date(getdate(), 'start of year', '+2 years', '-1 day')),
     Marcas AS (
    SELECT m.Modelo, CAST(strftime('%Y', d) AS INT) AS Anio, CAST(strftime('%m', d) AS INT) AS Mes,
           CAST(strftime('%d', d) AS INT) AS Dia,
           CASE m.Modelo WHEN '0201' THEN CAST(strftime('%d', d) AS INT) <= 10 OR CAST(strftime('%d', d) AS INT) = 20
                         ELSE strftime('%w', d) IN ('2', '4') END AS Corre
      FROM Dias, (SELECT '0201' AS Modelo UNION ALL SELECT '0301') m),
     Cadenas AS (
    SELECT Modelo, Anio, Mes,
           substr(group_concat(CASE WHEN Corre THEN '1' ELSE '0' END, ''), 1, 31) AS Cadena, min(Dia) AS Primero
      FROM (SELECT * FROM Marcas ORDER BY Modelo, Anio, Mes, Dia)
     GROUP BY Modelo, Anio, Mes),
     Completas AS (
    -- the days before the period (this month's) and those a month lacks are "0"
    SELECT Modelo, Anio, Mes,
           substr(substr('0000000000000000000000000000000', 1, Primero - 1) || Cadena || '0000000000000000000000000000000',
                  1, 31) AS Cadena
      FROM Cadenas)
INSERT INTO ModelosPeriodos (Empresa, Modelo, Anio, Mes01, Mes02, Mes03, Mes04, Mes05, Mes06, Mes07, Mes08, Mes09,
                             Mes10, Mes11, Mes12)
SELECT 'ZOL', a.Modelo, a.Anio,
       coalesce(max(CASE c.Mes WHEN 1 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 2 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 3 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 4 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 5 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 6 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 7 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 8 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 9 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 10 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 11 THEN c.Cadena END), '0000000000000000000000000000000'),
       coalesce(max(CASE c.Mes WHEN 12 THEN c.Cadena END), '0000000000000000000000000000000')
  FROM (SELECT DISTINCT Modelo, Anio FROM Cadenas) a
  LEFT JOIN Completas c ON c.Modelo = a.Modelo AND c.Anio = a.Anio
 GROUP BY a.Modelo, a.Anio;

