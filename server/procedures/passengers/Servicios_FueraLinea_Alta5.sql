-- Servicios_FueraLinea_Alta5(@Empresa, @Fecha, @IdaOrigen, @IdaDestino, @VueltaOrigen, @VueltaDestino, @FechaIdaDestino, @FechaVueltaOrigen, @FechaVueltaDestino, @Distancia, @PlanoMicro, @Linea, @Calidad, @Observaciones, @Usuario, @ServiciosenDestino, @RutasaTomarIda, @RutasaTomarVuelta, @GastosConductores, @Peajes, @Contratante, @Contratante2, @Bano, @Radio, @Cafe, @Microfono, @Jugo, @Peliculas, @LiquidosQuimicos, @PapelHigienico, @Servicio, @Operacion, @CantCopias, @NuevaFecha, @CabeceraTrafico, @ValorKM, @Especial, @ServicioClase, @CodigoAutorizacion)
-- Modifies an old-format off-line service, its eight amenities included. It
-- carries no priced items.
@include shell/_common/Usuario_Sesion.sql;
SELECT CASE WHEN trim(coalesce(@Bano, '')) = '1' THEN '1' ELSE '0' END AS "@Bano",
       CASE WHEN trim(coalesce(@Radio, '')) = '1' THEN '1' ELSE '0' END AS "@Radio",
       CASE WHEN trim(coalesce(@Cafe, '')) = '1' THEN '1' ELSE '0' END AS "@Cafe",
       CASE WHEN trim(coalesce(@Microfono, '')) = '1' THEN '1' ELSE '0' END AS "@Microfono",
       CASE WHEN trim(coalesce(@Jugo, '')) = '1' THEN '1' ELSE '0' END AS "@Jugo",
       CASE WHEN trim(coalesce(@Peliculas, '')) = '1' THEN '1' ELSE '0' END AS "@Peliculas",
       CASE WHEN trim(coalesce(@LiquidosQuimicos, '')) = '1' THEN '1' ELSE '0' END AS "@LiquidosQuimicos",
       CASE WHEN trim(coalesce(@PapelHigienico, '')) = '1' THEN '1' ELSE '0' END AS "@PapelHigienico";
@include passengers/_common/FueraLineaItemsTmp.sql;
DELETE FROM FueraLineaItemsTmp;
@include passengers/_common/FueraLinea_Grabar.sql;
