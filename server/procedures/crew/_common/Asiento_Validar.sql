-- The checks of a single-seat assignment of person @Legajo of company
-- @Empresa (a combo text) to seat @Tipo (CH1, CH2, AZA) of service @Id,
-- ended by a return value: 1 no such service, 2 no such seat, 3 not an
-- active driver (an auxiliary for AZA) of the company, 4 already in another
-- seat of the service. Sets @Emp, @Leg and @Rol (C1, C2, AZ).
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@Leg",
       CASE upper(trim(coalesce(@Tipo, ''))) WHEN 'CH1' THEN 'C1' WHEN 'CH2' THEN 'C2' WHEN 'AZA' THEN 'AZ' END AS "@Rol";
SELECT 1 AS "@return" WHERE @Id = 0;
SELECT 2 AS "@return" WHERE @Rol IS NULL;
SELECT 3 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Leg AND Empresa = @Emp AND Activo = 'S'
                      AND Funcion = CASE @Rol WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END);
SELECT 4 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol <> @Rol AND Empresa = @Emp AND Legajo = @Leg)
    OR EXISTS (SELECT 1 FROM Servicios s
                WHERE s.ServicioId = @Id
                  AND ((@Rol <> 'C1' AND s.Chofer1 = @Leg AND coalesce(s.EmpresaChofer1, s.Empresa) = @Emp)
                       OR (@Rol <> 'C2' AND s.Chofer2 = @Leg AND coalesce(s.EmpresaChofer2, s.Empresa) = @Emp)
                       OR (@Rol <> 'AZ' AND s.Azafata = @Leg AND coalesce(s.EmpresaAzafata, s.Empresa) = @Emp)));
