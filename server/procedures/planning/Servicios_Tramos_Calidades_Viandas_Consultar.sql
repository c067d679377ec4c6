-- Servicios_Tramos_Calidades_Viandas_Consultar(@ServicioId, @Empresa)
-- The sections of a service's journey by the seat classes of its seat map,
-- one row per section and class with the meal type the service gives it
-- (its code and name and its colour; an empty text and -1 without one); the
-- sections in journey order, each with its classes in the map's order.
SELECT Empresa AS "@EPlano", Recorrido AS "@Recorrido", Distribucion AS "@Plano"
  FROM Servicios WHERE ServicioId = CAST(@ServicioId AS INT);
@include planning/_common/Tramos_Calidades.sql;
SELECT @EPlano AS "HD_Empresa::char(3)", t.Orden AS "HD_Orden::int", t.Orden2 AS "HD_Orden2::int",
       t.TextoOrigen AS "ORIGEN::varchar(60)", t.TextoDestino AS "DESTINO::varchar(60)", t.Calidad AS "Calidad::char(3)",
       @Calidades AS "Calidades::int",
       coalesce(vt.Codigo || ' ' || vt.Descripcion, '') AS "ViandaDescripcion::varchar(60)",
       coalesce(vt.Color, -1) AS "ViandaColor::int"
  FROM TramosCalidades t
  LEFT JOIN ServiciosViandas sv ON sv.ServicioId = CAST(@ServicioId AS INT) AND sv.Origen = t.Origen
                               AND sv.Destino = t.Destino AND sv.Calidad = t.Calidad
  LEFT JOIN ViandasTipos vt ON vt.Id = sv.ViandaTipoId
 ORDER BY t.Orden, t.Posicion;
