-- One row of the seat-move batch into RevoleoTmp, from the seventeen
-- arguments of the row procedures (@EmpresaEnvia ... @Item).
@include seats/_comun/RevoleoTmp.sql;
INSERT INTO RevoleoTmp (EmpresaEnvia, Numero, Tipo, Empresa, Fecha, Servicio, Butaca, EmpresaCarga, FechaCarga,
                        ServicioCarga, ButacaOriginal, Origen, Destino, OrigenOriginal, DestinoOriginal, EmbOriginal, Item)
VALUES (@EmpresaEnvia, @Numero, @Tipo, @Empresa, @Fecha, @Servicio, @Butaca, @EmpresaCarga, @FechaCarga,
        @ServicioCarga, @ButacaOriginal, @Origen, @Destino, @OrigenOriginal, @DestinoOriginal, @EmbOriginal, @Item);
