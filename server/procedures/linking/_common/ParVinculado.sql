-- The two services of a link call and the link that joins them. Reads
-- @Empresa, @Servicio1, @Fecha1, @Servicio2, @Fecha2 (departures as the
-- client writes them); sets @E, @S1, @S2 (the services' ids), @Vinculacion
-- and @VinculacionTipo (the link joining them, NULL when none). Refuses 1
-- and 2 when a service does not exist, 3 when no link joins them.
@include linking/_common/ParServicios.sql;
SELECT ServiciosVinculacionId AS "@Vinculacion", Tipo AS "@VinculacionTipo" FROM ServiciosVinculaciones
 WHERE (Servicio1Id = @S1 AND Servicio2Id = @S2) OR (Servicio1Id = @S2 AND Servicio2Id = @S1);
SELECT 3 AS "@refuse", 'Los servicios ' || trim(@Servicio1) || ' y ' || trim(@Servicio2) || ' no se encuentran Pre-Vinculados'
       AS "@message" WHERE @Vinculacion IS NULL;
