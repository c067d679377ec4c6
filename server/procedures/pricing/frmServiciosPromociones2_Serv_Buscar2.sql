-- frmServiciosPromociones2_Serv_Buscar2(@Empresa, @Linea, @Calidad, @Origen, @Destino, @PasaPor, @HoraDesde, @HoraHasta, @FechaDesde, @FechaHasta, @Domingo, @Lunes, @Martes, @Miercoles, @Jueves, @Viernes, @Sabado, @SoloTramo, @Opcion, @Numero, @BuscarNuevos)
-- The services search of the template editor. The services are those of the
-- company that the criteria choose (@BuscarNuevos '1') or, with '0', those
-- template @Numero covers; deleted services, empty positioning runs (VL)
-- and off-line runs (FL) are never promoted. First result set: the other
-- active templates that overlap (empty when none); when there are no
-- services it ends there;
-- else the services and the stretch matrix (dimension row, stretches).
-- @Opcion is unused here.
@include pricing/_common/Promos_Criterios.sql;
@include pricing/_common/PromosServiciosTmp.sql;
SELECT codigo(@Linea) AS "@LineaPromo", codigo(@Calidad) AS "@CalidadPromo";
DELETE FROM PromosServiciosTmp;
INSERT INTO PromosServiciosTmp (ServicioId)
SELECT p.ServicioId FROM PromocionesPlantillasServicios p JOIN Servicios s ON s.ServicioId = p.ServicioId
 WHERE trim(coalesce(@BuscarNuevos, '')) = '0' AND p.Empresa = @EmpresaPromo AND p.Numero = @NumeroPromo
   AND s.Estado NOT IN ('SE', 'VL', 'FL');
INSERT INTO PromosServiciosTmp (ServicioId)
SELECT s.ServicioId
  FROM Servicios s
 WHERE trim(coalesce(@BuscarNuevos, '')) <> '0'
   AND s.Empresa = @EmpresaPromo AND s.Estado NOT IN ('SE', 'VL', 'FL') AND s.Recorrido IS NOT NULL
   AND s.Fecha >= @Desde AND s.Fecha <= @Hasta
   AND strftime('%H:%M', s.Fecha) BETWEEN @HDesde AND @HHasta
   AND substr(@Dias, CAST(strftime('%w', s.Fecha) AS INT) + 1, 1) = '1'
   AND (@LineaPromo = '' OR s.Linea = @LineaPromo)
   AND (@CalidadPromo = '' OR s.Calidad = @CalidadPromo)
   AND (@ParadaOrigen IS NULL OR EXISTS (
            SELECT 1 FROM RecorridosParadas o
             WHERE o.Recorrido = s.Recorrido AND o.Parada = @ParadaOrigen
               AND EXISTS (SELECT 1 FROM RecorridosParadas n WHERE n.Recorrido = o.Recorrido AND n.Orden > o.Orden)))
   AND (@ParadaDestino IS NULL OR EXISTS (
            SELECT 1 FROM RecorridosParadas d
             WHERE d.Recorrido = s.Recorrido AND d.Parada = @ParadaDestino
               AND (@ParadaOrigen IS NULL OR EXISTS (
                        SELECT 1 FROM RecorridosParadas o
                         WHERE o.Recorrido = d.Recorrido AND o.Parada = @ParadaOrigen AND o.Orden < d.Orden))))
   AND (@ParadaPasaPor IS NULL OR EXISTS (
            SELECT 1 FROM RecorridosParadas x
             WHERE x.Recorrido = s.Recorrido AND x.Parada = @ParadaPasaPor
               AND (@ParadaOrigen IS NULL OR x.Orden > (SELECT min(o.Orden) FROM RecorridosParadas o
                                                         WHERE o.Recorrido = x.Recorrido AND o.Parada = @ParadaOrigen))
               AND (@ParadaDestino IS NULL OR x.Orden < (SELECT max(d.Orden) FROM RecorridosParadas d
                                                          WHERE d.Recorrido = x.Recorrido AND d.Parada = @ParadaDestino))));
@include pricing/_common/Promos_Coincidentes.sql;
@include pricing/_common/Promos_ListaCoincidentes.sql;
SELECT 0 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM PromosServiciosTmp);
@include pricing/_common/Promos_Servicios.sql;
@include pricing/_common/Promos_Matriz.sql;
