-- Servicios_Comentarios_Consulta(@Empresa, @Servicio, @Fecha)
-- The ticket comments of a service.
SELECT 'S' AS "CB_Sel::varchar(1)", c.HojaRuta AS "H.R.::varchar(1)", s.Empresa AS "HD_Empresa::varchar(3)",
       s.Servicio AS "HD_Servicio::varchar(4)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "HD_Fecha::varchar(16)",
       strftime('%d/%m/%Y %H:%M', c.AltaFecha) AS "Alta Fecha::varchar(16)", c.Usuario, c.HojaRuta AS "HD_HojaRuta::varchar(1)",
       c.Comentario, c.Agencia, c.Orden AS "HD_Orden::int"
  FROM Servicios s JOIN ServiciosComentarios c ON c.ServicioId = s.ServicioId
 WHERE s.Empresa = trim(@Empresa) AND s.Servicio = trim(@Servicio) AND s.Fecha = fecha(@Fecha)
 ORDER BY c.Orden;
