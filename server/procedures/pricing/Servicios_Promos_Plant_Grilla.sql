-- Servicios_Promos_Plant_Grilla(@Empresa, @Nombre, @Origen, @Destino, @FechaDesde, @FechaHasta, @PorServicio, @ServicioEmpresa, @ServicioCodigo, @ServicioFecha)
-- The promotion templates of a company whose validity meets the range, by
-- name part, origin and destination stop ('' any); with @PorServicio "1" only
-- those that cover the dated service named by the last three.
SELECT fecha(trim(coalesce(@FechaDesde, ''))) AS "@DesdeGrilla", fecha(trim(coalesce(@FechaHasta, ''))) AS "@HastaGrilla";
SELECT s.ServicioId AS "@ServicioGrilla" FROM Servicios s
 WHERE trim(coalesce(@PorServicio, '')) = '1' AND s.Empresa = codigo(@ServicioEmpresa)
   AND s.Servicio = trim(coalesce(@ServicioCodigo, '')) AND s.Fecha = fecha(trim(coalesce(@ServicioFecha, '')));
SELECT p.Numero AS "Numero::int", p.Nombre AS "Nombre::varchar(50)",
       strftime('%d/%m/%Y', p.FechaDesde) AS "FechaDesde::varchar(10)",
       strftime('%d/%m/%Y', p.FechaHasta) AS "FechaHasta::varchar(10)",
       CASE p.Estado WHEN 'A' THEN 'Activa' ELSE 'Inactiva' END AS "Estado::varchar(10)"
  FROM PromocionesPlantillas p
 WHERE p.Empresa = codigo(@Empresa)
   AND (trim(coalesce(@Nombre, '')) = '' OR instr(upper(p.Nombre), upper(trim(@Nombre))) > 0)
   AND (trim(coalesce(@Origen, '')) = '' OR p.Origen = trim(@Origen))
   AND (trim(coalesce(@Destino, '')) = '' OR p.Destino = trim(@Destino))
   AND date(p.FechaDesde) <= date(@HastaGrilla) AND date(p.FechaHasta) >= date(@DesdeGrilla)
   AND (trim(coalesce(@PorServicio, '')) <> '1'
        OR EXISTS (SELECT 1 FROM PromocionesPlantillasServicios ps
                    WHERE ps.Empresa = p.Empresa AND ps.Numero = p.Numero AND ps.ServicioId = @ServicioGrilla))
 ORDER BY p.Numero;
