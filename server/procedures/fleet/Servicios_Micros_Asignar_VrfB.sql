-- Servicios_Micros_Asignar_VrfB(@Empresa, @Servicio, @Fecha, @Distribucion, @EmpresaMicro)
-- Whether a service's passengers keep their seats on another seat map (its
-- code in the first three characters of @Distribucion, of the company of the
-- combo text @EmpresaMicro): 0 when every seat sold or reserved on the
-- service is a seat of that map, 1 when some must be reseated. A service or
-- a seat map that does not exist is an error.
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus",
       CAST(substr(trim(coalesce(@Distribucion, '')), 1, 3) AS INT) AS "@DistribucionBus";
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT 'No se pudo recuperar el plano de la Unidad' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @EmpresaBus AND Distribucion = @DistribucionBus);
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT t.Butaca FROM ServiciosButacasTramos t WHERE t.ServicioId = @ServicioId
               EXCEPT
               SELECT CAST(b.Texto AS INT) FROM DistribucionesButacas b
                WHERE b.Empresa = @EmpresaBus AND b.Distribucion = @DistribucionBus AND b.Texto GLOB '[0-9]*');
SELECT 0 AS "@return";
