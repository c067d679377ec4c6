-- Servicios_Personal_AsigPar(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Emp1, @Legajo2, @Emp2)
-- Puts a fixed pair into both driver seats of a dated line service (the
-- second driver may be missing: the seat is left as it is), on every stage
-- of its journey. Answers Error and Mensaje.
@include crew/_common/Servicio_Fechado.sql;
SELECT upper(substr(trim(coalesce(@Emp1, '')), 1, 3)) AS "@E1", CAST(nullif(trim(coalesce(@Legajo1, '')), '') AS INT) AS "@L1",
       upper(substr(trim(coalesce(@Emp2, '')), 1, 3)) AS "@E2", CAST(nullif(trim(coalesce(@Legajo2, '')), '') AS INT) AS "@L2";
SELECT 1 AS "@refuse", 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@message" WHERE @Id = 0;
SELECT 2 AS "@refuse", 'No hay ninguna pareja seleccionada' AS "@message" WHERE @L1 IS NULL;
SELECT 3 AS "@refuse", 'El legajo ' || x.Legajo || ' no es un conductor activo de la empresa ' || x.Empresa AS "@message"
  FROM (SELECT @E1 AS Empresa, @L1 AS Legajo UNION ALL SELECT @E2, @L2 WHERE @L2 IS NOT NULL) x
 WHERE NOT EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = x.Legajo AND p.Empresa = x.Empresa AND p.Activo = 'S'
                      AND p.Funcion = 'Conductor')
 LIMIT 1;
SELECT 4 AS "@refuse", 'Los dos conductores de la pareja son la misma persona' AS "@message" WHERE @L1 = @L2 AND @E1 = @E2;
SELECT 5 AS "@refuse", 'El legajo ' || t.Legajo || ' es el auxiliar del servicio' AS "@message"
  FROM ServiciosTramosPersonal t
 WHERE t.ServicioId = @Id AND t.Rol = 'AZ' AND ((t.Empresa = @E1 AND t.Legajo = @L1) OR (t.Empresa = @E2 AND t.Legajo = @L2))
 LIMIT 1;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, t.Orden, r.Rol, r.Empresa, r.Legajo
  FROM ServiciosTramos t
  JOIN (SELECT 'C1' AS Rol, @E1 AS Empresa, @L1 AS Legajo UNION ALL SELECT 'C2', @E2, @L2 WHERE @L2 IS NOT NULL) r
 WHERE t.ServicioId = @Id;
@include crew/_common/Tripulacion_Actualizar.sql;
SELECT 0 AS Error, '' AS Mensaje;
