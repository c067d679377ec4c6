-- frmServiciosPlataformaNotificacion_Design(@Empresa, @Servicio, @Fecha, @Agencia)
-- The platform notice the agency requested for a service (the departure
-- as the board's grid holds it): requester, order number, request day
-- ("dd/mm/yyyy", empty when none) and whether it was given; no row when
-- there is none.
@include services/_common/Salida_Tablero.sql;
SELECT n.Solicitante AS "Solicitante::varchar(50)", n.NroOrden AS "NroOrden::varchar(10)",
       coalesce(strftime('%d/%m/%Y', n.FechaPedido), '') AS "FechaPedido::varchar(10)",
       n.Notificado AS "Notificado::bit"
  FROM ServiciosNotificacionPedidos n
  JOIN Servicios s ON s.ServicioId = n.ServicioId
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, ''))
   AND strftime('%Y-%m-%d %H:%M', s.Fecha) = strftime('%Y-%m-%d %H:%M', @Salida)
   AND n.Agencia = codigo(@Agencia);
