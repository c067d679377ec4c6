-- Reportes_HojaRuta_Consulta(@Empresa, @Servicio, @Salida)
-- The generic route sheet of a service (its departure "dd/mm/yyyy hh:nn"):
-- each stop of its journey in order with the day and time the service
-- arrives and leaves there and the kilometres run from the first stop, and
-- on every row the bus and the crew that run it (a dash for what is not
-- assigned yet).
SELECT date(substr(trim(@Salida), 7, 4) || '-' || substr(trim(@Salida), 4, 2) || '-' || substr(trim(@Salida), 1, 2))
       || ' ' || substr(trim(@Salida), 12, 5) || ':00' AS "@Partida";
SELECT rp.Orden, p.Parada, p.Descripcion, coalesce(p.Localidad, '') AS Localidad,
       coalesce(p.Provincia, '') AS Provincia,
       coalesce(strftime('%d/%m %H:%M', s.Fecha, '+' || h.MinutosLlegada || ' minutes'), '') AS "Llega::varchar(11)",
       coalesce(strftime('%d/%m %H:%M', s.Fecha, '+' || h.MinutosSalida || ' minutes'), '') AS "Sale::varchar(11)",
       coalesce(CAST(h.Kms AS TEXT), '') AS "Km::varchar(6)",
       coalesce('interno ' || s.Interno || coalesce(', dominio ' || nullif(trim(u.Patente), ''), ''), '-') AS "Unidad::varchar(60)",
       coalesce((SELECT c.Apellido || ', ' || c.Nombres || ' (legajo ' || c.Legajo || ')' FROM Personal c
                  WHERE c.Legajo = s.Chofer1), '-') AS "Conductor1::varchar(80)",
       coalesce((SELECT c.Apellido || ', ' || c.Nombres || ' (legajo ' || c.Legajo || ')' FROM Personal c
                  WHERE c.Legajo = s.Chofer2), '-') AS "Conductor2::varchar(80)",
       coalesce((SELECT c.Apellido || ', ' || c.Nombres || ' (legajo ' || c.Legajo || ')' FROM Personal c
                  WHERE c.Legajo = s.Azafata), '-') AS "Auxiliar::varchar(80)"
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN Paradas p ON p.Parada = rp.Parada
  LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
  LEFT JOIN Internos u ON u.Empresa = s.EmpresaInterno AND u.Interno = s.Interno
 WHERE s.Empresa = @Empresa AND s.Servicio = @Servicio AND s.Fecha = @Partida
 ORDER BY rp.Orden;
