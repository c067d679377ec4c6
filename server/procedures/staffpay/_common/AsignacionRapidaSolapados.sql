-- The staged services of batch @Lote on which the driver (@L; without one,
-- the driver whose services the session listed last) already holds one of
-- the staged concepts. Sets nothing.
SELECT s.Empresa AS "empresa::char(3)", s.Servicio AS "servicio::char(4)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "fecha::varchar(16)"
  FROM AsignacionRapida_Servicios_TMP x JOIN Servicios s ON s.ServicioId = x.ServicioId
 WHERE x.Lote = @Lote
   AND EXISTS (SELECT 1 FROM Conceptos_Servicios_Personal c JOIN AsignacionRapida_Tipos_TMP t
                   ON t.Lote = @Lote AND t.ConceptoTipoID = c.ConceptoTipoID
                WHERE c.ServicioId = s.ServicioId AND c.Legajo = coalesce(@L, (SELECT Legajo FROM AsignacionRapida_Conductor LIMIT 1)))
 ORDER BY s.Fecha, s.Servicio;
