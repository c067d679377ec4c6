-- ObtenerFechaPartidaServicioTramo(@Empresa, @Servicio, @Fecha, @Origen, @Destino)
-- When service @Servicio of company @Empresa leaving @Fecha departs from stop
-- @Origen on its way to @Destino (stops as combo texts): FechaPartida as
-- "dd/mm/yyyy hh:nn". No row when the service or the section is not known.
@include passengers/_common/Embarcados_Servicio.sql;
SELECT min(Orden) AS "@OrdenOrigen" FROM RecorridosParadas
 WHERE Recorrido = @Recorrido AND Parada = CAST(nullif(codigo(@Origen), '') AS INT);
SELECT min(Orden) AS "@OrdenDestino" FROM RecorridosParadas
 WHERE Recorrido = @Recorrido AND Parada = CAST(nullif(codigo(@Destino), '') AS INT) AND Orden > @OrdenOrigen;
SELECT strftime('%d/%m/%Y %H:%M', datetime(@SalidaServicio, '+' || h.MinutosSalida || ' minutes')) AS FechaPartida
  FROM RecorridosHorarios h
 WHERE h.Recorrido = @Recorrido AND h.Orden = @OrdenOrigen AND @OrdenDestino IS NOT NULL;
