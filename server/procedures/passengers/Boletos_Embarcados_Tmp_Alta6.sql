-- Boletos_Embarcados_Tmp_Alta6(@Empresa, @Servicio, @Fecha, @Boleto, @Agencia, @Origen, @Destino, @Importe, @Butaca, @FechaVenta, @Usuario, @FechaServicio, @Anulado, @Devuelto, @LiberaButaca, @Ingresado, @Inexistente, @Reservado, @Calidad, @EmpresaBoleto, @EmpresaEmisoraExt, @EsAbierto, @Abono, @Cupon, @EsAbono, @AbonoEstado)
-- One boarded row of the session's batch for service @Servicio of company
-- @Empresa leaving @Fecha: a ticket of company @EmpresaBoleto, or a pass
-- coupon (@EsAbono 1). Combo texts count by their codes; flags are "1" or not.
@include passengers/_common/BoletosEmbarcadosTmp.sql;
SELECT EXISTS (SELECT 1 FROM (VALUES (@Importe))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
INSERT INTO BoletosEmbarcadosTmp (Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta, FechaServicio,
                                  Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad, EmisoraExt,
                                  EsAbierto, Abono, Cupon, EsAbono, AbonoEstado)
VALUES (codigo(@EmpresaBoleto), CAST(nullif(trim(coalesce(@Boleto, '')), '') AS INT), codigo(@Agencia),
        CAST(nullif(codigo(@Origen), '') AS INT), CAST(nullif(codigo(@Destino), '') AS INT),
        coalesce(dinero(@Importe), 0),
        coalesce(CAST(nullif(trim(coalesce(@Butaca, '')), '') AS INT), 0), fecha(@FechaVenta), fecha(@FechaServicio),
        trim(coalesce(@Anulado, '')) = '1', trim(coalesce(@Devuelto, '')) = '1',
        abs(CAST(nullif(trim(coalesce(@LiberaButaca, '')), '') AS INT)) = 1, trim(coalesce(@Ingresado, '')) = '1',
        trim(coalesce(@Inexistente, '')) = '1', substr(codigo(@Calidad), 1, 2), codigo(@EmpresaEmisoraExt),
        trim(coalesce(@EsAbierto, '')) = '1', CAST(nullif(trim(coalesce(@Abono, '')), '') AS INT),
        CAST(nullif(trim(coalesce(@Cupon, '')), '') AS INT), trim(coalesce(@EsAbono, '')) = '1',
        trim(coalesce(@AbonoEstado, '')));
