-- Servicios_Revoleo_Tmp_Ins2(@EmpresaEnvia, @Numero, @Tipo, @Empresa, @Fecha, @Servicio, @Butaca, @EmpresaCarga, @FechaCarga, @ServicioCarga, @ButacaOriginal, @Origen, @Destino, @OrigenOriginal, @DestinoOriginal, @EmbOriginal, @Item)
-- One passenger of the transfer or link batch: the service, seat and stops
-- it has now, and the service it was loaded from.
@include seats/_comun/RevoleoTmp_Agregar.sql;
