-- Modelos_Simulacion_Crear5(@Empresa, @Desde, @Hasta)
-- Simulates the season of a company: one row per departure its active,
-- not annulled models would run from @Desde to @Hasta (day first,
-- 'dd/mm/yyyy', blanks around ignored), on the days their calendars mark
-- inside their validity, but not a departure that has passed already (nor,
-- for a pre-linked pair, the other departure of that day) nor the days a
-- model's service exists already (a model put on sale beside
-- others already on sale is simulated alone in their range). The company's
-- simulation is replaced. A model without agreed hours or kilometres makes
-- no rows: returns 1 when some model lacks agreed hours, 2 when some lacks
-- agreed kilometres, else 0.
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", trim(coalesce(@Desde, '')) AS "@TextoDesde",
       trim(coalesce(@Hasta, '')) AS "@TextoHasta";
SELECT CASE WHEN @TextoDesde GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]'
            THEN substr(@TextoDesde, 7, 4) || '-' || substr(@TextoDesde, 4, 2) || '-' || substr(@TextoDesde, 1, 2) END
           AS "@Desde1",
       CASE WHEN @TextoHasta GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]'
            THEN substr(@TextoHasta, 7, 4) || '-' || substr(@TextoHasta, 4, 2) || '-' || substr(@TextoHasta, 1, 2) END
           AS "@Hasta1";
SELECT 'La fecha de la simulación es incorrecta' AS "@raiserror", 241 AS "@native", '22007' AS "@state"
 WHERE @Desde1 IS NULL OR @Hasta1 IS NULL OR date(@Desde1) IS NOT @Desde1 OR date(@Hasta1) IS NOT @Hasta1;
SELECT 'La fecha final debe ser mayor a la fecha inicial' AS "@raiserror" WHERE @Desde1 > @Hasta1;
SELECT 'El rango de fechas debe ser menor a 12 meses' AS "@raiserror"
 WHERE (CAST(substr(@Hasta1, 1, 4) AS INT) * 12 + CAST(substr(@Hasta1, 6, 2) AS INT))
     - (CAST(substr(@Desde1, 1, 4) AS INT) * 12 + CAST(substr(@Desde1, 6, 2) AS INT)) > 12;
DELETE FROM ModelosSimulacion WHERE Empresa = @Codigo;
WITH RECURSIVE Dias(Dia) AS (
    SELECT @Desde1 UNION ALL SELECT date(Dia, '+1 day') FROM Dias WHERE Dia < @Hasta1
)
INSERT INTO ModelosSimulacion (Empresa, Modelo, Fecha, Activa, AltaFecha)
SELECT m.Empresa, m.Modelo, d.Dia || ' ' || m.Hora || ':00', 1, getdate()
  FROM Modelos m
  JOIN Dias d ON d.Dia BETWEEN date(m.VigenciaDesde) AND date(m.VigenciaHasta)
  JOIN ModelosPeriodos p ON p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                        AND p.Anio = CAST(substr(d.Dia, 1, 4) AS INT)
 WHERE m.Empresa = @Codigo AND m.Estado = 'AC' AND m.Anulado = 0
   AND m.HorasPactadas > 0 AND m.KmsPactados > 0
   AND m.Hora GLOB '[0-2][0-9]:[0-5][0-9]'
   AND d.Dia || ' ' || m.Hora || ':00' > getdate()
   -- a pre-linked pair shares its coach: a day one of its departures has passed is left out whole
   AND NOT EXISTS (SELECT 1 FROM ModelosPreVinculaciones pv
                     JOIN Modelos o ON o.Empresa = pv.Empresa
                                   AND o.Modelo = CASE WHEN pv.Modelo1 = m.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END
                    WHERE pv.Empresa = m.Empresa AND m.Modelo IN (pv.Modelo1, pv.Modelo2)
                      AND d.Dia || ' ' || o.Hora || ':00' <= getdate())
   AND NOT EXISTS (SELECT 1 FROM Servicios x WHERE x.Empresa = m.Empresa AND x.Servicio = m.Modelo AND date(x.Fecha) = d.Dia)
   AND substr(CASE CAST(substr(d.Dia, 6, 2) AS INT)
                   WHEN 1 THEN p.Mes01 WHEN 2 THEN p.Mes02 WHEN 3 THEN p.Mes03 WHEN 4 THEN p.Mes04
                   WHEN 5 THEN p.Mes05 WHEN 6 THEN p.Mes06 WHEN 7 THEN p.Mes07 WHEN 8 THEN p.Mes08
                   WHEN 9 THEN p.Mes09 WHEN 10 THEN p.Mes10 WHEN 11 THEN p.Mes11 ELSE p.Mes12 END,
              CAST(substr(d.Dia, 9, 2) AS INT), 1) = '1';
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM Modelos m
                WHERE m.Empresa = @Codigo AND m.Estado = 'AC' AND m.Anulado = 0 AND m.HorasPactadas <= 0
                  AND date(m.VigenciaDesde) <= @Hasta1 AND date(m.VigenciaHasta) >= @Desde1);
SELECT 2 AS "@return"
 WHERE EXISTS (SELECT 1 FROM Modelos m
                WHERE m.Empresa = @Codigo AND m.Estado = 'AC' AND m.Anulado = 0 AND m.KmsPactados <= 0
                  AND date(m.VigenciaDesde) <= @Hasta1 AND date(m.VigenciaHasta) >= @Desde1);
SELECT 0 AS "@return";
