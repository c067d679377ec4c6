-- Viajes_Especiales_Contrato_Servicios_Eventos_Reporte(@Empresa, @Cliente, @Tipo, @FechaDesde, @FechaHasta, @Numero)
-- The rows of the printed event sheet, as the database holds them, grouped
-- by contract.
@include passengers/_common/ViajesEspeciales_EventosFilas.sql;
SELECT c.Numero AS "Contrato::int", cl.Descripcion AS "Cliente::varchar(60)", s.Servicio AS "Servicio::char(4)",
       coalesce(e.NroOrden, CAST(cs.NroOrden AS TEXT)) AS "NroOrden::varchar(10)",
       io.Descripcion || ' - ' || id.Descripcion AS "Recorrido::varchar(110)",
       strftime('%H:%M', s.Fecha) AS "IdaSale::varchar(5)", coalesce(e.IdaHoraSale, '') AS "IdaHoraSale::varchar(5)",
       coalesce(strftime('%H:%M', cs.VtaLlega), '') AS "VtaLlega::varchar(5)", coalesce(e.VtaHoraLlega, '') AS "VtaHoraLlega::varchar(5)",
       coalesce(s.EmpresaInterno || ' ' || s.Interno, '') AS "Interno::varchar(14)", coalesce(e.NroCoche, '') AS "NroCoche::varchar(10)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer1), '') AS "Conductor::varchar(80)",
       coalesce(e.Observaciones, '') AS "Observaciones::varchar(200)", coalesce(e.RefTrafico, '') AS "RefTrafico::varchar(60)",
       CASE WHEN e.Eliminado = '1' THEN 'Sí' ELSE '' END AS "Eliminado::varchar(2)",
       CASE WHEN coalesce(e.Estado, '0') = '0' THEN 'Abierto' ELSE 'Cerrado' END AS "Estado::varchar(7)"
  FROM ViajesEspecialesEventosFilas f
  JOIN ViajesEspecialesContratosServicios cs ON cs.ContratoServicioId = f.ContratoServicioId
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  JOIN ViajesEspecialesClientes cl ON cl.Cliente = c.Cliente
  JOIN Servicios s ON s.ServicioId = cs.ServicioId
  JOIN Paradas io ON io.Parada = cs.IdaOrigen
  JOIN Paradas id ON id.Parada = cs.IdaDestino
  LEFT JOIN ViajesEspecialesContratosServiciosEventos e ON e.ContratoServicioId = cs.ContratoServicioId
 ORDER BY c.Numero, s.Fecha, cs.NroOrden;
