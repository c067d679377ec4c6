-- Butacas_Estados_Tmp_Upd(@Empresa, @Servicio, @Fecha, @Estado, @ButacaAnterior, @ButacaNueva, @OrdenOrigen, @OrdenDestino)
-- Records in the session's seat-state table of a dated service that the
-- stretch @OrdenOrigen-@OrdenDestino of seat @ButacaAnterior goes to seat
-- @ButacaNueva: a sold stretch for @Estado 'D', a reserved one for 'R', the
-- seat's stock for 'S'. Servicios_Micros_Asignar_Meno3 applies the moves.
@include seats/_common/ButacasEstadosTmp.sql;
SELECT trim(coalesce(@Estado, '')) AS "@EstadoMovido",
       CAST(trim(coalesce(@ButacaAnterior, '')) AS INTEGER) AS "@Anterior",
       CAST(trim(coalesce(@ButacaNueva, '')) AS INTEGER) AS "@Nueva",
       CAST(trim(coalesce(@OrdenOrigen, '')) AS INTEGER) AS "@Desde",
       CAST(trim(coalesce(@OrdenDestino, '')) AS INTEGER) AS "@Hasta";
SELECT 'Estado de butaca desconocido: ' || @EstadoMovido AS "@raiserror" WHERE @EstadoMovido NOT IN ('D', 'R', 'S');
SELECT 'La butaca ' || @Nueva || ' no es válida' AS "@raiserror" WHERE coalesce(@Nueva, 0) <= 0;
UPDATE ButacasEstadosTmp SET ButacaNueva = @Nueva
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha)
   AND Butaca = @Anterior
   AND ((@EstadoMovido = 'D' AND Tipo = 'V' AND OrdenDesde = @Desde AND OrdenHasta = @Hasta)
     OR (@EstadoMovido = 'R' AND Tipo = 'R' AND OrdenDesde = @Desde AND OrdenHasta = @Hasta)
     OR (@EstadoMovido = 'S' AND Tipo = 'B' AND Stock = 'S'));
