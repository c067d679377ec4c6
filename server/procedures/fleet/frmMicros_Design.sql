-- frmMicros_Design(@Empresa, @Legajo)
-- The bus register's switches for the user's company: GPSHabilitado "1" when
-- the company uses the positions of its buses and has a bus-position service.
SELECT CASE WHEN EXISTS (SELECT 1 FROM ServiciosEnVentaOpciones
                          WHERE Empresa = trim(coalesce(@Empresa, '')) AND GPSHabilitado = '1')
                 AND EXISTS (SELECT 1 FROM ConfiguracionGPS WHERE upper(Empresa) = upper(trim(coalesce(@Empresa, ''))))
            THEN '1' ELSE '0' END AS "GPSHabilitado::char(1)";
