-- Modelos_Tramos_Calidades_Viandas_Grilla(@ModeloId)
-- The meals a model gives: one row per section and seat class, with the
-- section's stops (3-character codes), the meal type and the delivery place
-- ("code name" of the agency).
SELECT Empresa AS "@E", Modelo AS "@M", Recorrido AS "@Recorrido", ModeloId AS "@Id"
  FROM Modelos WHERE ModeloId = CAST(@ModeloId AS INT);
SELECT mv.rowid AS "Id::int", @Id AS "Modelo::int", mv.OrdenHasta AS "Orden::int",
       coalesce(printf('%03d', o.Parada), '') AS "Origen::char(3)", coalesce(printf('%03d', d.Parada), '') AS "Destino::char(3)",
       mv.Calidad AS "Calidad::char(3)", vt.Id AS "ViandaTipoId::int", vt.Descripcion AS "ViandaDescripcion::varchar(40)",
       CASE WHEN trim(mv.Agencia) = '' THEN '' ELSE trim(mv.Agencia) || coalesce(' ' || trim(a.Nombre), '') END
           AS "Agencia::varchar(60)"
  FROM ModelosViandas mv
  JOIN ViandasTipos vt ON vt.Empresa = mv.Empresa AND vt.Codigo = mv.TipoVianda
  LEFT JOIN RecorridosParadas o ON o.Recorrido = @Recorrido AND o.Orden = mv.OrdenDesde
  LEFT JOIN RecorridosParadas d ON d.Recorrido = @Recorrido AND d.Orden = mv.OrdenHasta
  LEFT JOIN Agencias a ON a.Agencia = mv.Agencia
 WHERE mv.Empresa = @E AND mv.Modelo = @M
 ORDER BY mv.OrdenDesde, mv.OrdenHasta, mv.Calidad;
