-- Servicios_Dem_Dia_Serv_Grilla6(@Empresa, @Calidad, @FechaDesde, @FechaHasta, @RegionOrigen, @ParadaOrigen, @RegionDestino, @ParadaDestino, @Porcentaje, @Ver, @Tipo, @Vendidos, @Stockeados, @Reservados)
-- The free-seat chart of a company's services on sale from the first date
-- to the day before the last: the seats free ("L") or taken ("O") on the
-- stretch between the chosen origin and destination (a stop, else the
-- first or last stop of the journey in the province, else the journey's
-- ends), counting sold, stocked and reserved seats as asked; as a
-- percentage ("P") or a number of seats ("C"). With a percentage above 0
-- only the services (rows) with a day above it come. Three sets: the rows
-- (a title row first: ".Servicio", "Recorrido", "Calidad", ".Hora",
-- "Butacas"), the day titles, and one value per row and day (Servicio,
-- Calidad, Dia, Valor, Porcentaje). The chart is kept under the
-- connection's key (frmServiciosDemanda_Design3) for its printed report.
@include services/_common/ServiciosLibresTmp.sql;
SELECT codigo(@Empresa) AS "@E", codigo(@Calidad) AS "@Cal", date(fecha(@FechaDesde)) AS "@Desde",
       date(fecha(@FechaHasta)) AS "@Hasta", codigo(@RegionOrigen) AS "@ProvO", codigo(@RegionDestino) AS "@ProvD",
       CAST(nullif(codigo(@ParadaOrigen), '') AS INT) AS "@ParO", CAST(nullif(codigo(@ParadaDestino), '') AS INT) AS "@ParD",
       CAST(coalesce(nullif(trim(@Porcentaje), ''), '0') AS REAL) AS "@Umbral",
       upper(trim(coalesce(@Ver, 'P'))) = 'C' AS "@Cantidad", upper(trim(coalesce(@Tipo, 'L'))) = 'O' AS "@Ocupadas",
       trim(coalesce(@Vendidos, '')) = '1' AS "@V", trim(coalesce(@Stockeados, '')) = '1' AS "@S",
       trim(coalesce(@Reservados, '')) = '1' AS "@R";
@include services/_common/ServiciosLibres_Conexion.sql;
DELETE FROM ServiciosLibresTmp;
INSERT INTO ServiciosLibresTmp (ServicioId, Servicio, Calidad, Dia, Hora, Recorrido, OrdenDesde, OrdenHasta, Asientos)
SELECT s.ServicioId, s.Servicio, coalesce(s.Calidad, ''), date(s.Fecha), strftime('%H:%M', s.Fecha), s.Recorrido,
       -- The first stop that matches the origin filter and the last that matches the destination's.
       (SELECT min(rp.Orden) FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
          LEFT JOIN Regiones g ON g.Descripcion = p.Provincia
         WHERE rp.Recorrido = s.Recorrido
           AND CASE WHEN @ParO IS NOT NULL THEN rp.Parada = @ParO WHEN @ProvO <> '' THEN g.Region = @ProvO ELSE 1 END),
       (SELECT max(rp.Orden) FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
          LEFT JOIN Regiones g ON g.Descripcion = p.Provincia
         WHERE rp.Recorrido = s.Recorrido
           AND CASE WHEN @ParD IS NOT NULL THEN rp.Parada = @ParD WHEN @ProvD <> '' THEN g.Region = @ProvD ELSE 1 END),
       coalesce((SELECT sum(c.Asientos) FROM DistribucionesCalidades c
                  WHERE c.Empresa = s.Empresa AND c.Distribucion = s.Distribucion), 0)
  FROM Servicios s
 WHERE s.Empresa = @E AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.Distribucion IS NOT NULL
   AND date(s.Fecha) >= @Desde AND date(s.Fecha) < @Hasta
   AND (@Cal = '' OR s.Calidad = @Cal);
DELETE FROM ServiciosLibresTmp WHERE OrdenDesde IS NULL OR OrdenHasta IS NULL OR OrdenDesde >= OrdenHasta OR Asientos <= 0;
UPDATE ServiciosLibresTmp
   SET Ocupados = (SELECT count(DISTINCT o.Butaca) FROM ServiciosButacasOcupacion o
                    WHERE o.ServicioId = ServiciosLibresTmp.ServicioId
                      AND o.OrdenDesde < ServiciosLibresTmp.OrdenHasta AND o.OrdenHasta > ServiciosLibresTmp.OrdenDesde
                      AND ((@V AND o.Tipo = 'V') OR (@R AND o.Tipo = 'R') OR (@S AND o.Tipo = 'S')));
UPDATE ServiciosLibresTmp
   SET Ocupados = min(Ocupados, Asientos);
UPDATE ServiciosLibresTmp
   SET Porcentaje = round(100.0 * CASE WHEN @Ocupadas THEN Ocupados ELSE Asientos - Ocupados END / Asientos, 2);
DELETE FROM ServiciosLibresTmp
 WHERE @Umbral > 0
   AND NOT EXISTS (SELECT 1 FROM ServiciosLibresTmp a
                    WHERE a.Servicio = ServiciosLibresTmp.Servicio AND a.Calidad = ServiciosLibresTmp.Calidad
                      AND a.Porcentaje > @Umbral);
UPDATE ServiciosLibresTmp
   SET Fila = (SELECT count(*) FROM (SELECT DISTINCT Servicio, Calidad FROM ServiciosLibresTmp) f
                WHERE f.Servicio < ServiciosLibresTmp.Servicio
                   OR (f.Servicio = ServiciosLibresTmp.Servicio AND f.Calidad <= ServiciosLibresTmp.Calidad));
-- Charts older than a day are of windows long closed.
DELETE FROM ServiciosLibresCuadro WHERE Conexion = @Conexion OR Alta < datetime(getdate(), '-1 day');
INSERT INTO ServiciosLibresCuadro (Conexion, Fila, Servicio, Calidad, Recorrido, Hora, Dia, Asientos, Ocupados, Alta)
SELECT @Conexion, t.Fila, t.Servicio, t.Calidad, coalesce(r.Descripcion, ''), t.Hora, t.Dia, t.Asientos, t.Ocupados, getdate()
  FROM ServiciosLibresTmp t LEFT JOIN Recorridos r ON r.Recorrido = t.Recorrido
 WHERE t.ServicioId = (SELECT min(a.ServicioId) FROM ServiciosLibresTmp a
                        WHERE a.Fila = t.Fila AND a.Dia = t.Dia);
SELECT c1 AS "c1::varchar(60)", c2 AS "c2::varchar(60)", c3 AS "c3::varchar(60)", c4 AS "c4::varchar(60)",
       c5 AS "c5::varchar(60)" FROM (
    SELECT 0 AS Fila, '.Servicio' AS c1, 'Recorrido' AS c2, 'Calidad' AS c3, '.Hora' AS c4, 'Butacas' AS c5
    UNION ALL
    SELECT t.Fila, t.Servicio, coalesce(r.Descripcion, ''), t.Calidad, min(t.Hora), printf('%d', max(t.Asientos))
      FROM ServiciosLibresTmp t LEFT JOIN Recorridos r ON r.Recorrido = (SELECT a.Recorrido FROM ServiciosLibresTmp a
                                                                         WHERE a.Fila = t.Fila ORDER BY a.Dia LIMIT 1)
     GROUP BY t.Fila)
 ORDER BY Fila;
WITH RECURSIVE Dias(d) AS (SELECT @Desde WHERE @Desde < @Hasta
                           UNION ALL SELECT date(d, '+1 day') FROM Dias WHERE date(d, '+1 day') < @Hasta)
SELECT CASE CAST(strftime('%w', d) AS INT) WHEN 0 THEN 'Dom' WHEN 1 THEN 'Lun' WHEN 2 THEN 'Mar' WHEN 3 THEN 'Mié'
            WHEN 4 THEN 'Jue' WHEN 5 THEN 'Vie' ELSE 'Sáb' END || ' ' || strftime('%d', d) AS "Dia::varchar(10)"
  FROM Dias
 ORDER BY d;
SELECT t.Servicio AS "Servicio::varchar(4)", t.Calidad AS "Calidad::varchar(2)",
       CASE CAST(strftime('%w', t.Dia) AS INT) WHEN 0 THEN 'Dom' WHEN 1 THEN 'Lun' WHEN 2 THEN 'Mar' WHEN 3 THEN 'Mié'
            WHEN 4 THEN 'Jue' WHEN 5 THEN 'Vie' ELSE 'Sáb' END || ' ' || strftime('%d', t.Dia) AS "Dia::varchar(10)",
       CASE WHEN @Cantidad THEN CASE WHEN @Ocupadas THEN t.Ocupados ELSE t.Asientos - t.Ocupados END
            ELSE t.Porcentaje END AS "Valor::float",
       t.Porcentaje AS "Porcentaje::float"
  FROM ServiciosLibresTmp t
 WHERE t.ServicioId = (SELECT min(a.ServicioId) FROM ServiciosLibresTmp a WHERE a.Fila = t.Fila AND a.Dia = t.Dia)
 ORDER BY t.Fila, t.Dia;
