-- Servicios_AsignarMenor_Tmp_Ins(@Empresa1, @Numero, @Tipo, @Empresa, @FechaServicio, @CodigoServicio, @Butaca, @EmpresaCarga, @FechaServicioCarga, @CodigoServicioCarga, @ButacaOriginal, @Origen, @Destino, @OrigenOriginal, @DestinoOriginal, @EmbOriginal, @Item)
-- One passenger of the reseating batch, with its seat on the new seat map.
@include seats/_common/ServiciosRevoleoTmp_Agregar.sql;
