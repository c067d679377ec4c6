-- Fills ServiciosUltimaBusquedaTmp with the services on sale (active or
-- inactive, with a journey) of company @EmpresaBusqueda ('' for every one)
-- that the board's latest search found; before any search, those leaving
-- from now until two days ahead. Each row holds the service's code, its
-- departure as "dd/mm/yyyy" and "hh:nn", the short names of its first and
-- last stops, its quality and its journey's name.
@include pricing/_common/ServiciosUltimaBusquedaTmp.sql;
DELETE FROM ServiciosUltimaBusquedaTmp;
SELECT max(Conexion) AS "@UltimaBusqueda" FROM ServiciosGrillaBusquedas;
INSERT INTO ServiciosUltimaBusquedaTmp (ServicioId, Empresa, Servicio, Fecha, Hora, Ori, Des, Calidad, Recorrido, Salida)
SELECT s.ServicioId, s.Empresa, s.Servicio, strftime('%d/%m/%Y', s.Fecha), strftime('%H:%M', s.Fecha),
       (SELECT p.Abreviatura FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1),
       (SELECT p.Abreviatura FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1),
       s.Calidad, coalesce(r.Descripcion, ''), s.Fecha
  FROM Servicios s LEFT JOIN Recorridos r ON r.Recorrido = s.Recorrido
 WHERE s.Estado IN ('AC', 'IN') AND s.Recorrido IS NOT NULL
   AND (@EmpresaBusqueda = '' OR s.Empresa = @EmpresaBusqueda)
   AND CASE WHEN @UltimaBusqueda IS NULL THEN s.Fecha BETWEEN getdate() AND datetime(getdate(), '+2 days')
            ELSE s.ServicioId IN (SELECT t.ServicioId FROM ServiciosGrillaTmp t WHERE t.Conexion = @UltimaBusqueda) END;
