-- Servicios_FueraLinea_Alta6(@Empresa, @Fecha, @IdaOrigen, @IdaDestino, @VueltaOrigen, @VueltaDestino, @FechaIdaDestino, @FechaVueltaOrigen, @FechaVueltaDestino, @Distancia, @PlanoMicro, @Linea, @Calidad, @Observaciones, @Usuario, @ServiciosenDestino, @RutasaTomarIda, @RutasaTomarVuelta, @GastosConductores, @Peajes, @Contratante, @Contratante2, @Servicio, @Operacion, @CantCopias, @NuevaFecha, @CabeceraTrafico, @ValorKM, @Especial, @ServicioClase, @CodigoAutorizacion)
-- Creates (with copies) or modifies a new-format off-line service with the
-- priced items of the session's temporary rows.
@include shell/_common/Usuario_Sesion.sql;
SELECT NULL AS "@Bano", NULL AS "@Radio", NULL AS "@Cafe", NULL AS "@Microfono", NULL AS "@Jugo", NULL AS "@Peliculas",
       NULL AS "@LiquidosQuimicos", NULL AS "@PapelHigienico";
@include passengers/_common/FueraLinea_Grabar.sql;
