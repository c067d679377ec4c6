-- The staged services of batch @Lote whose date lies outside the validity
-- of one of the staged concept types (the last day counts whole), or that
-- are not of that type's company. Sets nothing.
SELECT s.Empresa AS "empresa::char(3)", s.Servicio AS "servicio::char(4)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "fecha::varchar(16)"
  FROM AsignacionRapida_Servicios_TMP x JOIN Servicios s ON s.ServicioId = x.ServicioId
 WHERE x.Lote = @Lote
   AND EXISTS (SELECT 1 FROM AsignacionRapida_Tipos_TMP t JOIN Conceptos_Tipos ct ON ct.ConceptoTipoID = t.ConceptoTipoID
                WHERE t.Lote = @Lote
                  AND (ct.Empresa <> s.Empresa
                       OR (ct.VigenciaDesde IS NOT NULL
                           AND (s.Fecha < date(ct.VigenciaDesde) OR s.Fecha >= datetime(date(ct.VigenciaHasta), '+1 day')))))
 ORDER BY s.Fecha, s.Servicio;
