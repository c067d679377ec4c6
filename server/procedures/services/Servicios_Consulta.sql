-- Servicios_Consulta(@Empresa, @Servicio, @Fecha)
-- One dated service: its code, departure date and time, quality, seat map and class.
SELECT Servicio AS "Servicio::varchar(4)", strftime('%d/%m/%Y', Fecha) AS "Fecha::varchar(10)",
       strftime('%H:%M', Fecha) AS "Hora::varchar(5)", coalesce(Calidad, '') AS "Calidad::varchar(2)",
       printf('%d', Distribucion) AS "PlanoMicro::varchar(4)", coalesce(Clase, '') AS "ServicioClase::varchar(3)"
  FROM Servicios WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
