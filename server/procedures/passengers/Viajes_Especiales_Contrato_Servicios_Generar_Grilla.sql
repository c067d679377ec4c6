-- Viajes_Especiales_Contrato_Servicios_Generar_Grilla(@ContratoId)
-- The services a special-trip contract plans, each with its outbound and
-- return leg and, once generated, the company, code and date of its service.
SELECT cs.ContratoServicioId AS "ContratoServicioId::int", coalesce(s.Empresa, '') AS "Empresa::char(3)",
       coalesce(s.Servicio, '') AS "Servicio::char(4)", coalesce(strftime('%d/%m/%Y %H:%M', s.Fecha), '') AS "Fecha::varchar(16)",
       coalesce(CAST(s.ServicioId AS TEXT), '') AS "ServicioId::varchar(10)",
       cs.TipoServicio AS "Tipo Serv::varchar(30)",
       coalesce(trim(a.Agencia) || ' ' || a.Nombre, '') AS "Cab Tráfico::varchar(60)",
       coalesce(printf('%03d', d.Distribucion) || ' ' || d.Descripcion, '') AS "Plano Micro::varchar(60)",
       cs.NroOrden AS "Nro Orden::int",
       io.Descripcion AS "Origen Ida::varchar(50)", id.Descripcion AS "Destino Ida::varchar(50)",
       strftime('%d/%m/%Y %H:%M', cs.IdaSale) AS "Ida Sale::varchar(16)",
       strftime('%d/%m/%Y %H:%M', cs.IdaLlega) AS "Ida Llega::varchar(16)",
       coalesce(vo.Descripcion, '') AS "Origen Vta::varchar(50)", coalesce(vd.Descripcion, '') AS "Destino Vta::varchar(50)",
       coalesce(strftime('%d/%m/%Y %H:%M', cs.VtaSale), '') AS "Vta Sale::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', cs.VtaLlega), '') AS "Vta Llega::varchar(16)",
       cs.Kilometros AS "Kilómetros::numeric(12,2)",
       coalesce(trim(l.Linea) || ' ' || l.Descripcion, '') AS "Linea::varchar(60)",
       coalesce(trim(q.Calidad) || ' ' || q.Descripcion, '') AS "Calidad::varchar(40)",
       coalesce(trim(k.Clase) || ' ' || k.Descripcion, '') AS "Clase::varchar(40)"
  FROM ViajesEspecialesContratosServicios cs
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  LEFT JOIN Servicios s ON s.ServicioId = cs.ServicioId
  LEFT JOIN Agencias a ON a.Agencia = cs.AgenciaTrafico
  LEFT JOIN Distribuciones d ON d.Empresa = c.Empresa AND d.Distribucion = cs.Distribucion
  JOIN Paradas io ON io.Parada = cs.IdaOrigen
  JOIN Paradas id ON id.Parada = cs.IdaDestino
  LEFT JOIN Paradas vo ON vo.Parada = cs.VtaOrigen
  LEFT JOIN Paradas vd ON vd.Parada = cs.VtaDestino
  LEFT JOIN Lineas l ON l.Empresa = c.Empresa AND l.Linea = cs.Linea
  LEFT JOIN Calidades q ON q.Calidad = cs.Calidad
  LEFT JOIN ServiciosClases k ON k.Empresa = c.Empresa AND k.Clase = cs.Clase
 WHERE cs.ContratoId = CAST(trim(coalesce(@ContratoId, '')) AS INT)
 ORDER BY cs.NroOrden;
