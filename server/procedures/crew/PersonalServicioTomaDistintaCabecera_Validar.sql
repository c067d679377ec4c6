-- PersonalServicioTomaDistintaCabecera_Validar(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Orden)
-- DistintaCabecera = '1' when the person's last service before this one
-- leaves them at another stop than the one where the stage Orden starts
-- (the first stop for 0); '0' otherwise, also without an earlier service.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@Leg";
@include crew/_common/Servicio_Fechado.sql;
SELECT (SELECT Fecha FROM Servicios WHERE ServicioId = @Id) AS "@Sal",
       (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
         WHERE s.ServicioId = @Id AND rp.Orden = max(1, CAST(coalesce(@Orden, 0) AS INT))) AS "@Parada";
SELECT (SELECT ps.ServicioId FROM PersonalServicios ps
         WHERE ps.Legajo = @Leg AND ps.Empresa = @Emp AND ps.ServicioId <> @Id AND ps.Llegada <= @Sal
         ORDER BY ps.Llegada DESC LIMIT 1) AS "@Ultimo";
SELECT (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
         WHERE s.ServicioId = @Ultimo ORDER BY rp.Orden DESC LIMIT 1) AS "@Deja";
SELECT CASE WHEN @Parada IS NOT NULL AND @Deja IS NOT NULL AND @Parada <> @Deja THEN '1' ELSE '0' END
       AS "DistintaCabecera::char(1)";
