-- Servicios_EnVenta_Cod_Grilla(@Empresa, @FechaDesde, @FechaHasta)
-- The codes of the company's services on sale that leave between two days
-- (day first, 'dd/mm/yyyy'; the last one whole), one row per code: where
-- it runs from and to, its first departure time, how many departures, its
-- quality, its journey ("Camino", the journey of its first departure), its
-- line, and the announcement and legends of the code.
SELECT codigo(@Empresa) AS "@E", @FechaDesde AS "@TextoFecha";
@include services/_common/Fecha_DiaPrimero.sql;
SELECT @FechaLeida AS "@Desde", @FechaHasta AS "@TextoFecha";
@include services/_common/Fecha_DiaPrimero.sql;
SELECT datetime(@FechaLeida, 'start of day', '+1 day', '-1 second') AS "@Hasta";
WITH Salidas AS (
    SELECT s.*, ROW_NUMBER() OVER (PARTITION BY s.Servicio ORDER BY s.Fecha) AS n, COUNT(*) OVER (PARTITION BY s.Servicio) AS Total
      FROM Servicios s
     WHERE s.Empresa = @E AND s.Estado IN ('AC', 'IN') AND s.Recorrido IS NOT NULL
       AND s.Fecha BETWEEN @Desde AND @Hasta
)
SELECT x.Servicio AS "Codigo::char(4)", od.Origen AS "Origen::varchar(50)", od.Destino AS "Destino::varchar(50)",
       strftime('%H:%M', x.Fecha) AS "Hora::varchar(5)", x.Total AS "Salidas::int",
       coalesce(x.Calidad, '') AS "Calidad::varchar(3)", x.Recorrido AS "Camino::int",
       coalesce(a.Mensaje, '') AS "Se Anuncia a::varchar(100)",
       coalesce(a.LeyendaOrigen, '') AS "LeyendaOrigen::varchar(20)",
       coalesce(a.LeyendaDestino, '') AS "LeyendaDestino::varchar(20)",
       coalesce(x.Linea, '') AS "Linea::char(4)"
  FROM Salidas x
  JOIN ServiciosOrigenDestino od ON od.ServicioId = x.ServicioId
  LEFT JOIN ServiciosAnuncios a ON a.Empresa = x.Empresa AND a.Servicio = x.Servicio
 WHERE x.n = 1
 ORDER BY x.Servicio;
