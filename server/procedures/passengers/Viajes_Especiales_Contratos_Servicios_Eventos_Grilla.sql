-- Viajes_Especiales_Contratos_Servicios_Eventos_Grilla(@Empresa, @Cliente, @Tipo, @FechaDesde, @FechaHasta, @Numero)
-- The event sheet of a company's contract services that leave within the
-- period (one day): the generated service, its legs, bus and drivers, and
-- the events recorded on it (Estado 0 open, anything else closed).
@include passengers/_common/ViajesEspeciales_EventosFilas.sql;
SELECT coalesce(e.Eliminado, '0') AS "Eliminado::char(1)", cl.Descripcion AS "Cliente::varchar(60)",
       c.Numero AS "Contrato::int", s.Empresa AS "Empresa::char(3)", s.Servicio AS "Servicio::char(4)",
       coalesce(e.NroOrden, CAST(cs.NroOrden AS TEXT)) AS "Nro Orden::varchar(10)", cs.TipoServicio AS "Tipo Serv::varchar(30)",
       io.Descripcion AS "Origen Ida::varchar(50)", id.Descripcion AS "Destino Ida::varchar(50)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Ida Sale::varchar(16)",
       strftime('%d/%m/%Y %H:%M', cs.IdaLlega) AS "Ida Llega::varchar(16)",
       coalesce(e.IdaHoraSale, '') AS "Ida Hora Sale::varchar(5)",
       coalesce(vo.Descripcion, '') AS "Origen Vta::varchar(50)", coalesce(vd.Descripcion, '') AS "Destino Vta::varchar(50)",
       coalesce(strftime('%d/%m/%Y %H:%M', cs.VtaSale), '') AS "Vta Sale::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', cs.VtaLlega), '') AS "Vta Llega::varchar(16)",
       coalesce(e.VtaHoraLlega, '') AS "Vta Hora Llega::varchar(5)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer1), '') AS "Conductor 1::varchar(80)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer2), '') AS "Conductor 2::varchar(80)",
       coalesce(s.EmpresaInterno, '') AS "Emp Int::char(3)", coalesce(CAST(s.Interno AS TEXT), '') AS "Interno::varchar(10)",
       coalesce(e.NroCoche, '') AS "Nro Coche::varchar(10)", coalesce(e.Observaciones, '') AS "Obs.::varchar(200)",
       coalesce(e.RefTrafico, '') AS "Ref Tráfico::varchar(60)",
       c.ContratoId AS "ContratoId::int", cs.ContratoServicioId AS "ContratoServicioId::int", s.ServicioId AS "ServicioId::int",
       coalesce(CAST(e.ContratoServicioEventoId AS TEXT), '') AS "ContratoServicioEventoId::varchar(10)",
       coalesce(e.Estado, '0') AS "Estado::char(1)"
  FROM ViajesEspecialesEventosFilas f
  JOIN ViajesEspecialesContratosServicios cs ON cs.ContratoServicioId = f.ContratoServicioId
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  JOIN ViajesEspecialesClientes cl ON cl.Cliente = c.Cliente
  JOIN Servicios s ON s.ServicioId = cs.ServicioId
  JOIN Paradas io ON io.Parada = cs.IdaOrigen
  JOIN Paradas id ON id.Parada = cs.IdaDestino
  LEFT JOIN Paradas vo ON vo.Parada = cs.VtaOrigen
  LEFT JOIN Paradas vd ON vd.Parada = cs.VtaDestino
  LEFT JOIN ViajesEspecialesContratosServiciosEventos e ON e.ContratoServicioId = cs.ContratoServicioId
 ORDER BY s.Fecha, c.Numero, cs.NroOrden;
