-- Servicios_Unidades_Asignar_Multiple(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis, @Solapado, @Usuario)
-- Assigns a bus (company combo text and chassis) to one service of the
-- multiple assignment; the caller holds the service's "ASI" lock. Answers one
-- row, code first and text second: 0 done, otherwise why not. A bus that
-- runs another service at that time is refused unless @Solapado is "1"; a
-- service with passengers keeps its seat map, so a bus of another seat map
-- is refused for it. A service of the bus's company takes its seat map.
@include services/_common/Sesion_Servidor.sql;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT codigo(@Empresa)
           AS "@EmpresaServicio",
       codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId", Estado AS "@EstadoServicio", Fecha AS "@Salida",
       coalesce(Llegada, Fecha) AS "@Llegada", Distribucion AS "@DistribucionServicio", Vendidos AS "@Vendidos",
       VinculadoId AS "@VinculadoId"
  FROM Servicios
 WHERE Empresa = @EmpresaServicio AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT i.Interno AS "@Interno", i.Distribucion AS "@DistribucionBus", e.Disponible AS "@Disponible"
  FROM Internos i LEFT JOIN MicrosEstados e ON e.Descripcion = i.Estado
 WHERE i.Empresa = @EmpresaBus AND i.Chasis = trim(coalesce(@Chasis, ''));
SELECT 1 AS "@refuse", 'El servicio no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 2 AS "@refuse", 'El servicio está borrado' AS "@message" WHERE @EstadoServicio = 'SE';
SELECT 3 AS "@refuse", 'La unidad no existe' AS "@message" WHERE @Interno IS NULL;
SELECT 4 AS "@refuse", 'La unidad no está disponible' AS "@message" WHERE coalesce(@Disponible, 0) <> 1;
SELECT 5 AS "@refuse", 'El servicio está bloqueado por otro usuario' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
SELECT 6 AS "@refuse",
       'La unidad está asignada al servicio ' || p.Servicio || ' del ' || strftime('%d/%m/%Y %H:%M', p.Fecha)
           AS "@message"
  FROM Servicios p
 WHERE trim(coalesce(@Solapado, '')) <> '1'
   AND p.EmpresaInterno = @EmpresaBus AND p.Interno = @Interno AND p.Estado <> 'SE'
   AND p.ServicioId <> @ServicioId AND p.ServicioId IS NOT @VinculadoId
   AND p.Fecha < @Llegada AND coalesce(p.Llegada, p.Fecha) > @Salida
 ORDER BY p.Fecha LIMIT 1;
SELECT 7 AS "@refuse", 'El servicio tiene pasajeros y la unidad tiene otro plano' AS "@message"
 WHERE @Vendidos > 0 AND @EmpresaBus = @EmpresaServicio AND @DistribucionBus IS NOT @DistribucionServicio;
@include fleet/_common/Unidad_Poner.sql;
SELECT 0 AS Error, 'Asignación exitosa' AS Mensaje;
