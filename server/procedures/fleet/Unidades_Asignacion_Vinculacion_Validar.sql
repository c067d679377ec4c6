-- Unidades_Asignacion_Vinculacion_Validar(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis)
-- Whether a bus (company combo text and chassis) may take a service as far as
-- seat maps go: Error 1 the bus has no seat map, 2 the service has none, 3 the
-- service is pre-linked and the bus's seat map is not the service's; 0
-- otherwise (also for a trip not saved yet).
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaServicio", Distribucion AS "@DistribucionServicio",
       VinculacionEstado AS "@Vinculacion"
  FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT Distribucion AS "@DistribucionBus" FROM Internos WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT CASE WHEN @EmpresaBus = @EmpresaServicio AND @DistribucionBus = @DistribucionServicio THEN 0
            WHEN (SELECT count(*) FROM DistribucionesButacas WHERE Empresa = @EmpresaBus AND Distribucion = @DistribucionBus)
                 <> (SELECT count(*) FROM DistribucionesButacas
                      WHERE Empresa = @EmpresaServicio AND Distribucion = @DistribucionServicio) THEN 1
            WHEN EXISTS (SELECT Piso, Fila, Columna, Texto, Calidad FROM DistribucionesButacas
                          WHERE Empresa = @EmpresaBus AND Distribucion = @DistribucionBus
                         EXCEPT
                         SELECT Piso, Fila, Columna, Texto, Calidad FROM DistribucionesButacas
                          WHERE Empresa = @EmpresaServicio AND Distribucion = @DistribucionServicio) THEN 1
            ELSE 0 END AS "@PlanoDistinto";
SELECT CASE WHEN @ServicioId IS NULL THEN 0
            WHEN @DistribucionBus IS NULL
                 OR NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @EmpresaBus AND Distribucion = @DistribucionBus) THEN 1
            WHEN @DistribucionServicio IS NULL
                 OR NOT EXISTS (SELECT 1 FROM Distribuciones
                                 WHERE Empresa = @EmpresaServicio AND Distribucion = @DistribucionServicio) THEN 2
            WHEN @Vinculacion = 'P' AND @PlanoDistinto = 1 THEN 3
            ELSE 0 END AS "Error::int";
