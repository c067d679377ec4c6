-- The pre-link a call names by id and by its two services: ParVinculado
-- first (refuses 1 to 3), then refuses 3 when @ServiciosVinculacionId is not
-- the link joining them and 4 when that link is executed already; then the
-- seat lists @Butacas1 and @Butacas2 (each service's seats held for the
-- other) as lists 1A and 2A of ListasButacasTmp.
@include linking/_common/ParVinculado.sql;
SELECT 3 AS "@refuse", 'La Pre-Vinculación ' || coalesce(@ServiciosVinculacionId, '') || ' no es la de los servicios ' || trim(@Servicio1)
       || ' y ' || trim(@Servicio2) AS "@message"
 WHERE CAST(coalesce(@ServiciosVinculacionId, 0) AS INT) <> @Vinculacion;
SELECT 4 AS "@refuse", 'Los servicios ya se encuentran vinculados' AS "@message" WHERE @VinculacionTipo = 'V';
SELECT @Butacas1 AS "@Lista1A", @Butacas2 AS "@Lista2A", '' AS "@Lista1B", '' AS "@Lista2B";
@include linking/_common/ListasButacas.sql;
