-- Servicios_Eventual_RangosUpd(@Fecha, @Conexion, @Generar)
-- Marks a date of the range work as to be generated (1) or left out (0).
UPDATE ServiciosEventualRangos SET Generar = CASE WHEN trim(@Generar) = '1' THEN 1 ELSE 0 END
 WHERE Conexion = trim(@Conexion) AND Fecha = trim(@Fecha);
