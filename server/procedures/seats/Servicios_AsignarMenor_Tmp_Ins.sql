-- Servicios_AsignarMenor_Tmp_Ins(@EmpresaEnvia, @Numero, @Tipo, @Empresa, @Fecha, @Servicio, @Butaca, @EmpresaCarga, @FechaCarga, @ServicioCarga, @ButacaOriginal, @Origen, @Destino, @OrigenOriginal, @DestinoOriginal, @EmbOriginal, @Item)
-- One passenger of the reseating batch, with its seat on the new seat map.
@include seats/_comun/RevoleoTmp_Agregar.sql;
