-- Servicios_Combinaciones_Design(@Parametro)
-- Whether connections between services are in use ("1").
SELECT coalesce((SELECT UtilizaCombinaciones FROM ServiciosCombinacionesParametros WHERE Clave = 1), '0') AS UtilizaCombinaciones;
