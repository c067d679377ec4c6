-- The dated service whose reservation cap is kept: @Codigo the company of
-- @Empresa, @ServicioId the service @Servicio leaving at @Fecha (day first,
-- 'dd/mm/yyyy hh:nn'; NULL when there is none), and no @ModeloTope.
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", trim(coalesce(@Fecha, '')) AS "@Texto", NULL AS "@ModeloTope";
SELECT CASE WHEN @Texto GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]'
            THEN substr(@Texto, 7, 4) || '-' || substr(@Texto, 4, 2) || '-' || substr(@Texto, 1, 2) || ' '
                 || substr(@Texto, 12, 5) || ':00' END AS "@Salida";
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = @Codigo AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = @Salida;
