-- frmMicros_Design(@Empresa, @Legajo)
-- The bus register's switches for the user's company: GPSHabilitado "1" when
-- the positions of its buses may be asked.
SELECT coalesce((SELECT GPSHabilitado FROM ServiciosEnVentaOpciones WHERE Empresa = trim(coalesce(@Empresa, ''))), '0')
           AS "GPSHabilitado::char(1)";
