-- PlanoMicro_Comparar(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis)
-- 0 when a bus (company code and chassis) has the seat plan of a service:
-- the same map, or one with the same cells, numbers and seat classes; 1 otherwise.
SELECT Empresa AS "@EmpresaServicio", Distribucion AS "@DistribucionServicio"
  FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT Distribucion AS "@DistribucionBus" FROM Internos
 WHERE Empresa = trim(coalesce(@EmpresaMicro, '')) AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 1 AS "@return" WHERE @DistribucionServicio IS NULL OR @DistribucionBus IS NULL;
SELECT 0 AS "@return" WHERE @EmpresaServicio = trim(@EmpresaMicro) AND @DistribucionServicio = @DistribucionBus;
SELECT 1 AS "@return"
 WHERE (SELECT count(*) FROM DistribucionesButacas WHERE Empresa = trim(@EmpresaMicro) AND Distribucion = @DistribucionBus)
       <> (SELECT count(*) FROM DistribucionesButacas WHERE Empresa = @EmpresaServicio AND Distribucion = @DistribucionServicio)
    OR EXISTS (SELECT Piso, Fila, Columna, Texto, Calidad FROM DistribucionesButacas
                WHERE Empresa = trim(@EmpresaMicro) AND Distribucion = @DistribucionBus
               EXCEPT
               SELECT Piso, Fila, Columna, Texto, Calidad FROM DistribucionesButacas
                WHERE Empresa = @EmpresaServicio AND Distribucion = @DistribucionServicio);
SELECT 0 AS "@return";
