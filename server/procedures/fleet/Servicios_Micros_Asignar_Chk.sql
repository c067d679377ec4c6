-- Servicios_Micros_Asignar_Chk(@Empresa, @Servicio, @Fecha)
-- The development check of a service's seats after a bus change: 1 a seat
-- sold twice over one stretch, 2 a sold seat that its seat map does not
-- have, 3 a sale past the journey's last stop; 0 when all is well.
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaServicio", Distribucion AS "@Distribucion",
       Recorrido AS "@Recorrido"
  FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ServiciosButacasTramos a JOIN ServiciosButacasTramos b
                 ON b.ServicioId = a.ServicioId AND b.Butaca = a.Butaca AND b.rowid > a.rowid
                WHERE a.ServicioId = @ServicioId AND a.OrdenDesde < b.OrdenHasta AND b.OrdenDesde < a.OrdenHasta);
SELECT 2 AS "@return"
 WHERE EXISTS (SELECT t.Butaca FROM ServiciosButacasTramos t WHERE t.ServicioId = @ServicioId
               EXCEPT
               SELECT CAST(b.Texto AS INT) FROM DistribucionesButacas b
                WHERE b.Empresa = @EmpresaServicio AND b.Distribucion = @Distribucion AND b.Texto GLOB '[0-9]*');
SELECT 3 AS "@return"
 WHERE @Recorrido IS NOT NULL
   AND EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = @ServicioId
                  AND t.OrdenHasta > (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @Recorrido));
SELECT 0 AS "@return";
