-- Servicios_Eventual_RangosActivar(@Empresa, @Servicio, @Fecha, @Usuario, @Conexion)
-- Closes the range work under its key: releases the locks the range took
-- and forgets its dates.
@include services/_common/Sesion_Servidor.sql;
DELETE FROM ServiciosBloqueos
 WHERE Sesion = @Sesion
   AND ServicioId IN (SELECT ServicioId FROM ServiciosEventualRangos WHERE Conexion = trim(@Conexion) AND Tomado = 1);
DELETE FROM ServiciosEventualRangos WHERE Conexion = trim(@Conexion);
