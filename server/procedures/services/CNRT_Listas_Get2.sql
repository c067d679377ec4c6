-- CNRT_Listas_Get2(@Empresa, @Desde, @Hasta, @ListasAutomaticas = '', @Transportista = '', @Estados = '')
-- The regulator lists of the company's services departing in the range
-- ('yyyy-MM-dd hh:nn'), newest list of a service first: one row per list.
-- Company, carrier and state may come as whole combo texts (the code before
-- the first blank counts). An automatic-lists flag 1 or 0, a carrier (the
-- bus's company) and a state or a list of states ("A,R,S") narrow it;
-- empty takes all.
SELECT codigo(@Empresa) AS "@CodigoEmpresa", codigo(@Transportista) AS "@CodigoTransportista",
       replace(codigo(@Estados), ' ', '') AS "@CodigosEstado";
SELECT s.ServicioId AS "HD_ServicioId::int",
       l.ListaNro AS "ListaNro::int",
       s.Servicio AS "Codigo::char(4)",
       coalesce(n.NroCNRT, '') AS "CNRT Nro::varchar(20)",
       coalesce(e.Descripcion, '') AS "Estado::varchar(40)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Fecha Inicio::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "Fecha Fin::varchar(16)",
       od.Origen AS "Origen::varchar(50)",
       od.Destino AS "Destino::varchar(50)",
       coalesce(cs.CalidadLegal, '') AS "Categoria::varchar(20)",
       coalesce(ts.Descripcion, '') AS "Clase Modalidad::varchar(40)",
       coalesce(i.Patente, '') AS "Dominio::varchar(10)",
       coalesce(s.EmpresaInterno, '') AS "Transportista::varchar(3)",
       CASE WHEN l.PDF IS NULL THEN 'N' ELSE 'S' END AS "PDF::char(1)",
       s.CNRTListaEstado AS "EstadoCodigo::char(1)",
       CASE WHEN coalesce(s.CNRTListaPaxAutom, 0) = 1 THEN '1' ELSE '0' END AS "Automatica::char(1)",
       s.Empresa AS "Empresa::char(3)"
  FROM CNRT_Listas l
  JOIN Servicios s ON s.ServicioId = l.ServicioId
  JOIN ServiciosOrigenDestino od ON od.ServicioId = s.ServicioId
  LEFT JOIN CNRT_ListasNumeros n ON n.ListaNro = l.ListaNro
  LEFT JOIN CNRT_ListasEstadosTipos e ON e.Estado = s.CNRTListaEstado
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = s.Empresa AND cs.Calidad = s.Calidad
  LEFT JOIN TiposDeServicio ts ON ts.TipoServicio = s.TipoServicio
  LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.Empresa = @CodigoEmpresa
   AND s.Fecha BETWEEN datetime(@Desde) AND datetime(@Hasta)
   AND (trim(coalesce(@ListasAutomaticas, '')) = ''
        OR coalesce(s.CNRTListaPaxAutom, 0) = CAST(trim(@ListasAutomaticas) AS INT))
   AND (@CodigoTransportista = '' OR s.EmpresaInterno = @CodigoTransportista)
   AND (@CodigosEstado = '' OR instr(',' || @CodigosEstado || ',', ',' || s.CNRTListaEstado || ',') > 0)
 ORDER BY s.Fecha, s.ServicioId, l.ListaNro DESC;
