-- Servicios_FueraLinea_Consulta(@Empresa, @Servicio, @Fecha)
-- The stored crew of an off-line trip and its return date.
SELECT s.EmpresaChofer1 AS "EmpresaCH::char(3)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer1), '') AS "NombreC1::varchar(80)",
       s.EmpresaChofer2 AS "EmpresaCH2::char(3)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer2), '') AS "NombreC2::varchar(80)",
       s.EmpresaAzafata AS "EmpresaAZ::char(3)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Azafata), '') AS "NombreAZ::varchar(80)",
       coalesce(CAST(s.Chofer1 AS TEXT), '') AS "Chofer1::varchar(10)",
       coalesce(CAST(s.Chofer2 AS TEXT), '') AS "Chofer2::varchar(10)",
       coalesce(CAST(s.Azafata AS TEXT), '') AS "Azafata::varchar(10)",
       coalesce(strftime('%d/%m/%Y', s.Llegada), '') AS "FechaVueltaDestino::varchar(10)"
  FROM Servicios s
 WHERE s.Empresa = upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AND s.Servicio = trim(coalesce(@Servicio, ''))
   AND (strftime('%Y-%m-%d %H:%M', s.Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
        OR (strftime('%H:%M', fecha(@Fecha)) = '00:00' AND date(s.Fecha) = date(fecha(@Fecha))))
 ORDER BY s.Fecha LIMIT 1;
