-- Servicios_Tramos_Calidades_Viandas_Grilla(@ServicioId)
-- The meals a service gives: one row per section and seat class, with the
-- section's stops (3-character codes), the meal type and the delivery place
-- ("code name" of the agency).
SELECT Recorrido AS "@Recorrido" FROM Servicios WHERE ServicioId = CAST(@ServicioId AS INT);
SELECT sv.Id AS "Id::int", sv.ServicioId AS "Servicio::int",
       coalesce((SELECT max(d.Orden) FROM RecorridosParadas d WHERE d.Recorrido = @Recorrido AND d.Parada = sv.Destino), 0)
           AS "Orden::int",
       printf('%03d', sv.Origen) AS "Origen::char(3)", printf('%03d', sv.Destino) AS "Destino::char(3)",
       sv.Calidad AS "Calidad::char(3)", sv.ViandaTipoId AS "ViandaTipoId::int", vt.Descripcion AS "ViandaDescripcion::varchar(40)",
       CASE WHEN trim(sv.Agencia) = '' THEN '' ELSE trim(sv.Agencia) || coalesce(' ' || trim(a.Nombre), '') END
           AS "Agencia::varchar(60)"
  FROM ServiciosViandas sv
  JOIN ViandasTipos vt ON vt.Id = sv.ViandaTipoId
  LEFT JOIN Agencias a ON a.Agencia = sv.Agencia
 WHERE sv.ServicioId = CAST(@ServicioId AS INT)
 ORDER BY 3, sv.Calidad;
