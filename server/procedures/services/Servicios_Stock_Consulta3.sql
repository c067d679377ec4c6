-- Servicios_Stock_Consulta3(@Empresa, @Servicio, @Fecha, @Origen = '', @Destino = '', @Agencia = '')
-- The seats of a service held in stock for agencies, each over the whole journey.
SELECT 'S' AS "CB_Sel::varchar(1)", printf('%d', (SELECT Parada FROM ServiciosParadasHorarios p WHERE p.ServicioId = s.ServicioId ORDER BY Orden LIMIT 1)) AS "Origen::varchar(3)",
       printf('%d', (SELECT Parada FROM ServiciosParadasHorarios p WHERE p.ServicioId = s.ServicioId ORDER BY Orden DESC LIMIT 1)) AS "Destino::varchar(3)",
       printf('%d', b.Butaca) AS "Asiento::varchar(4)", b.AgenciaStock AS "Agencia::varchar(6)", '' AS "Comentario::varchar(60)",
       'S' AS "TipoStock::varchar(1)", strftime('%d/%m/%Y %H:%M', s.AltaFecha) AS "Alta::varchar(16)", s.AltaUsuario AS "Usuario::varchar(20)"
  FROM Servicios s JOIN ServiciosButacas b ON b.ServicioId = s.ServicioId
 WHERE s.Empresa = trim(@Empresa) AND s.Servicio = trim(@Servicio) AND s.Fecha = fecha(@Fecha) AND b.AgenciaStock IS NOT NULL
   AND (trim(coalesce(@Agencia, '')) = '' OR b.AgenciaStock = trim(@Agencia))
 ORDER BY b.Butaca;
