-- Servicios_Revoleo_Tmp_Ins2(@Empresa1, @Numero, @Tipo, @Empresa, @FechaServicio, @CodigoServicio, @Butaca, @EmpresaCarga, @FechaServicioCarga, @CodigoServicioCarga, @ButacaOriginal, @Origen, @Destino, @OrigenOriginal, @DestinoOriginal, @EmbOriginal, @Item)
-- A batch row: item @Numero, loaded from seat @ButacaOriginal of the
-- service @EmpresaCarga/@CodigoServicioCarga/@FechaServicioCarga, goes to
-- seat @Butaca of @Empresa/@CodigoServicio/@FechaServicio from stop @Origen
-- to stop @Destino. The procedure at the end of the same batch applies the
-- rows. Companies, codes and stops come blank-padded to their widths.
@include seats/_common/ServiciosRevoleoTmp_Agregar.sql;
