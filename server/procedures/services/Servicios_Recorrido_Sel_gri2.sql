-- Servicios_Recorrido_Sel_gri2(@Empresa, @Servicio, @Fecha)
-- The stops of a service, all ticked, with the minutes from the previous stop and the wait.
SELECT 'S' AS "CB_Sel::varchar(1)", printf('%d', v.Parada) AS "Codigo::varchar(3)", v.Nombre AS "Parada::varchar(50)",
       v.Tiempo AS "Tiempo::int", v.Espera AS "TiempoEspera::int"
  FROM Servicios s JOIN ServiciosParadasHorarios v ON v.ServicioId = s.ServicioId
 WHERE s.Empresa = trim(@Empresa) AND s.Servicio = trim(@Servicio) AND s.Fecha = fecha(@Fecha)
 ORDER BY v.Orden;
