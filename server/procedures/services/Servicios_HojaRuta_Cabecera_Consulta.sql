-- Servicios_HojaRuta_Cabecera_Consulta(@Empresa, @Servicio, @Fecha)
-- The comment at the head of a dated service's route sheet, with who stored
-- it and when; no row when it has none.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(trim(coalesce(@Fecha, ''))) AS "@F";
SELECT c.Comentario AS "Comentario::varchar(1800)", c.AltaUsuario AS "AltaUsuario::varchar(20)",
       strftime('%d/%m/%Y %H:%M', c.AltaFecha) AS "AltaFecha::varchar(16)"
  FROM ServiciosHojaRutaCabecera c
  JOIN Servicios s ON s.ServicioId = c.ServicioId
 WHERE s.Empresa = @E AND s.Servicio = @S AND s.Fecha = @F;
