-- Modelos_Tramos_Calidades_Viandas_Consultar(@ModeloId, @Empresa, @PlanoCodigo)
-- The sections of a model's journey by the seat classes of the seat map
-- given (the model's own when none is), one row per section and class with
-- the meal type the model gives it (its code and name and its colour; an
-- empty text and -1 without one); the sections in journey order, each with
-- its classes in the map's order.
SELECT Empresa AS "@EPlano", Modelo AS "@M", Recorrido AS "@Recorrido",
       coalesce(CAST(nullif(trim(coalesce(@PlanoCodigo, '')), '') AS INT), Distribucion) AS "@Plano"
  FROM Modelos WHERE ModeloId = CAST(@ModeloId AS INT);
@include planning/_common/Tramos_Calidades.sql;
SELECT @EPlano AS "HD_Empresa::char(3)", t.Orden AS "HD_Orden::int", t.Orden2 AS "HD_Orden2::int",
       t.TextoOrigen AS "ORIGEN::varchar(60)", t.TextoDestino AS "DESTINO::varchar(60)", t.Calidad AS "Calidad::char(3)",
       @Calidades AS "Calidades::int",
       coalesce(vt.Codigo || ' ' || vt.Descripcion, '') AS "ViandaDescripcion::varchar(60)",
       coalesce(vt.Color, -1) AS "ViandaColor::int"
  FROM TramosCalidades t
  LEFT JOIN ModelosViandas mv ON mv.Empresa = @EPlano AND mv.Modelo = @M AND mv.OrdenDesde = t.Orden
                             AND mv.OrdenHasta = t.Orden2 AND mv.Calidad = t.Calidad
  LEFT JOIN ViandasTipos vt ON vt.Empresa = mv.Empresa AND vt.Codigo = mv.TipoVianda
 ORDER BY t.Orden, t.Posicion;
