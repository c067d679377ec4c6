-- Servicios_FueraLinea_Items_TmpIns(@Empresa, @Fecha, @Servicio, @ServicioFLItemId, @Item, @CostoAdicional, @PorKms, @Kilometros, @Importe, @Cantidad, @Eliminar)
-- One priced item of the off-line service being saved.
@include passengers/_common/FueraLineaItemsTmp.sql;
INSERT INTO FueraLineaItemsTmp (Empresa, Fecha, Servicio, ItemId, Item, CostoAdicional, PorKms, Kilometros, Importe, Cantidad,
                                Eliminar)
VALUES (trim(coalesce(@Empresa, '')), coalesce(@Fecha, ''), trim(coalesce(@Servicio, '')), trim(coalesce(@ServicioFLItemId, '')),
        trim(coalesce(@Item, '')), trim(coalesce(@CostoAdicional, '')), trim(coalesce(@PorKms, '')),
        trim(coalesce(@Kilometros, '')), trim(coalesce(@Importe, '')), trim(coalesce(@Cantidad, '')),
        trim(coalesce(@Eliminar, '')));
