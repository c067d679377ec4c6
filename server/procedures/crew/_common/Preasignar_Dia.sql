-- The service of company @EmpresaServicio (a code or a combo text) and code
-- @Servicio that leaves between @DiaDesde and @DiaHasta, as @Dia (the
-- regular one before a reinforcement; 0 when there is none), with @EmpS,
-- @Cod, @DiaIni and @DiaFin.
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS", trim(coalesce(@Servicio, '')) AS "@Cod",
       fecha(@DiaDesde) AS "@DiaIni", fecha(@DiaHasta) AS "@DiaFin";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = @Cod AND Estado <> 'SE' AND Fecha BETWEEN @DiaIni AND @DiaFin
                  ORDER BY Refuerzo, Fecha LIMIT 1), 0) AS "@Dia";
