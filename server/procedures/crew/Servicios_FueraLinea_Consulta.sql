-- Servicios_FueraLinea_Consulta(@Empresa, @Servicio, @Fecha)
-- An off-line trip as the old-format editor loads it, with its stored crew
-- and end of trip, which the crew dialog reads. A departure at 00:00 finds
-- the trip of that day.
SELECT s.ServicioId AS "@ServicioId" FROM Servicios s
 WHERE s.Empresa = upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AND s.Servicio = trim(coalesce(@Servicio, ''))
   AND (strftime('%Y-%m-%d %H:%M', s.Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
        OR (strftime('%H:%M', fecha(@Fecha)) = '00:00' AND date(s.Fecha) = date(fecha(@Fecha))))
 ORDER BY s.Fecha LIMIT 1;
@include passengers/_common/FueraLinea_Registro.sql;
