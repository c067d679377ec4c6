-- CNRT_Listas_Estado(@ServicioId)
-- The states the service's regulator lists went through, oldest first, and
-- whether the regulator replied to each.
SELECT e.EstadoId AS "ListaEstadoId::int",
       e.ListaNro AS "ListaNro::int",
       e.Estado AS "Estado::char(1)",
       coalesce(t.Descripcion, '') AS "Descripcion::varchar(40)",
       strftime('%d/%m/%Y %H:%M:%S', e.Fecha) AS "Fecha::varchar(19)",
       e.Usuario AS "Usuario::varchar(20)",
       e.Observacion AS "Observacion::varchar(200)",
       CASE WHEN coalesce(e.XMLResponse, '') = '' THEN 'N' ELSE 'S' END AS "Respuesta::char(1)"
  FROM CNRT_ListasEstados e
  LEFT JOIN CNRT_ListasEstadosTipos t ON t.Estado = e.Estado
 WHERE e.ServicioId = @ServicioId
 ORDER BY e.Fecha, e.EstadoId;
