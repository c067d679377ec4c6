-- Servicios_HojaRuta_Msg(@Empresa, @Servicio, @Fecha, @Tipo)
-- The messages of a dated service for its crew, oldest first: "S" lists
-- them all, "H" only those printed on the route sheet. The sixth column is
-- the message's order number.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@Fecha) AS "@F",
       upper(trim(coalesce(@Tipo, 'S'))) AS "@T";
SELECT strftime('%d/%m/%Y %H:%M', c.AltaFecha) AS "Fecha::varchar(16)", c.Usuario AS "Usuario::varchar(20)",
       c.Agencia AS "Agencia::varchar(6)", c.Comentario AS "Comentario::varchar(250)",
       CASE WHEN c.HojaRuta = 'S' THEN 1 ELSE 0 END AS "HojaRuta::int", c.Orden AS "Orden::int"
  FROM ServiciosComentarios c
  JOIN Servicios s ON s.ServicioId = c.ServicioId
 WHERE s.Empresa = @E AND s.Servicio = @S AND s.Fecha = @F AND (@T <> 'H' OR c.HojaRuta = 'S')
 ORDER BY c.Orden;
