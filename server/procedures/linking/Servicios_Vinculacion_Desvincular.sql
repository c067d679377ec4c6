-- Servicios_Vinculacion_Desvincular(@ServiciosVinculacionId, @Empresa, @Servicio1, @Fecha1, @Servicio2, @Fecha2, @Agencia, @Usuario, @Butacas1, @Butacas2)
-- Cancels a pre-link: the seats each service held for the other are
-- released (@Butacas1 and @Butacas2, the lists the dialog showed, and any
-- other seat held for the division), the two services are no longer marked
-- pre-linked and the link row goes. An executed link is not undone here.
@include linking/_common/PreVinculoPedido.sql;
DELETE FROM ListasButacasTmp;
@include linking/_common/DivisionTmp.sql;
@include linking/_common/DivisionGuardar.sql;
UPDATE Servicios SET VinculacionEstado = '', VinculadoId = NULL WHERE ServicioId IN (@S1, @S2);
DELETE FROM ServiciosVinculaciones WHERE ServiciosVinculacionId = @Vinculacion;
SELECT 0 AS Error, '' AS Mensaje;
