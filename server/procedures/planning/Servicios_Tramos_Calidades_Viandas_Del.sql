-- Servicios_Tramos_Calidades_Viandas_Del(@Id, @ServicioId, @Origen, @Destino, @Calidad, @ViandaTipoId, @Agencia, @Empresa, @Usuario, @Fecha)
-- Takes the meal off a section and seat class of a dated service: the row of
-- that id, or without one (0) the row of that section and class.
SELECT 1 AS "@Quitar";
@include planning/_common/Servicios_Vianda_Tramo.sql;
DELETE FROM ServiciosViandas
 WHERE ServicioId = CAST(@ServicioId AS INT)
   AND (Id = CAST(@Id AS INT)
        OR (coalesce(CAST(@Id AS INT), 0) <= 0 AND Origen = @Desde AND Destino = @Hasta AND Calidad = trim(@Calidad)));
