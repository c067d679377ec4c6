-- Boletos_Embarcados_Venta_Tmp_Alta2(@Empresa, @Servicio, @FechaServicio, @Boleto, @Butaca, @Origen, @Destino, @Importe, @Agencia, @AgenciaTerminal, @FechaVenta, @Calidad, @EmpresaBoleto, @EmpresaEmisoraExt)
-- One ticket of the session's batch to sell on boarding: the ticket of
-- company @EmpresaBoleto (the service's when empty) on service @Servicio of
-- company @Empresa leaving @FechaServicio, over a stretch and a seat, sold by
-- agency @Agencia at the workstation of @AgenciaTerminal. Combo texts count
-- by their codes.
@include passengers/_common/EmbarcadosVentaTmp.sql;
SELECT EXISTS (SELECT 1 FROM (VALUES (@Importe))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
SELECT s.ServicioId AS "@ServicioId", s.Recorrido AS "@Recorrido" FROM Servicios s
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@FechaServicio);
SELECT CAST(nullif(codigo(@Origen), '') AS INT) AS "@ParadaOrigen", CAST(nullif(codigo(@Destino), '') AS INT) AS "@ParadaDestino";
SELECT min(Orden) AS "@OrdenOrigen" FROM RecorridosParadas WHERE Recorrido = @Recorrido AND Parada = @ParadaOrigen;
SELECT min(Orden) AS "@OrdenDestino" FROM RecorridosParadas
 WHERE Recorrido = @Recorrido AND Parada = @ParadaDestino AND Orden > @OrdenOrigen;
INSERT INTO EmbarcadosVentaTmp (ServicioId, Servicio, FechaServicio, Boleto, Butaca, Origen, Destino, OrdenOrigen,
                                OrdenDestino, Importe, Agencia, AgenciaTerminal, FechaVenta, Calidad, Empresa, EmisoraExt)
VALUES (@ServicioId, trim(coalesce(@Servicio, '')), fecha(@FechaServicio), CAST(trim(coalesce(@Boleto, '')) AS INT),
        CAST(trim(coalesce(@Butaca, '')) AS INT), @ParadaOrigen, @ParadaDestino, @OrdenOrigen, @OrdenDestino,
        coalesce(dinero(@Importe), 0), codigo(@Agencia),
        upper(codigo(@AgenciaTerminal)), fecha(@FechaVenta), substr(codigo(@Calidad), 1, 2),
        coalesce(nullif(codigo(@EmpresaBoleto), ''), codigo(@Empresa)), codigo(@EmpresaEmisoraExt));
