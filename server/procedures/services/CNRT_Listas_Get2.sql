-- CNRT_Listas_Get2(@Empresa, @Desde, @Hasta, @ListasAutomaticas = '', @Transportista = '', @Estados = '')
-- The regulator lists of the company's services departing in the range
-- ('yyyy-MM-dd hh:nn'), newest list of a service first: one row per list.
-- An automatic-lists flag "1" or "0", a carrier (the bus's company) and a
-- list of states ("A,R,S") narrow it; empty takes all.
SELECT s.ServicioId AS "HD_ServicioId::int",
       l.ListaNro AS "ListaNro::int",
       s.Empresa AS "Empresa::char(3)",
       s.Servicio AS "Servicio::char(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Fecha::varchar(16)",
       od.Origen AS "Origen::varchar(50)",
       od.Destino AS "Destino::varchar(50)",
       s.CNRTListaEstado AS "Estado::char(1)",
       CASE WHEN l.PDF IS NULL THEN 'N' ELSE 'S' END AS "TienePDF::char(1)"
  FROM CNRT_Listas l
  JOIN Servicios s ON s.ServicioId = l.ServicioId
  JOIN ServiciosOrigenDestino od ON od.ServicioId = s.ServicioId
 WHERE s.Empresa = trim(coalesce(@Empresa, ''))
   AND s.Fecha BETWEEN datetime(@Desde) AND datetime(@Hasta)
   AND (coalesce(@ListasAutomaticas, '') = '' OR coalesce(s.CNRTListaPaxAutom, 0) = CAST(@ListasAutomaticas AS INT))
   AND (coalesce(@Transportista, '') = '' OR s.EmpresaInterno = trim(@Transportista))
   AND (coalesce(@Estados, '') = '' OR instr(',' || replace(@Estados, ' ', '') || ',', ',' || s.CNRTListaEstado || ',') > 0)
 ORDER BY s.Fecha, s.ServicioId, l.ListaNro DESC;
