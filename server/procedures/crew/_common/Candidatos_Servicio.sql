-- What the candidate lists of a service start from: @Emp the company of
-- @Empresa (its combo text), @Cab the traffic head @Cabecera (empty: every
-- head), @Sal the departure @Fecha and @Ini to @Fin the period @Desde to
-- @Hasta (its last day whole); @Id the service @Servicio of @EmpresaServicio
-- leaving then (0 when there is none) and @Parada its first stop; @VerC and
-- @VerA whether drivers and auxiliaries are to be checked.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp",
       upper(substr(trim(coalesce(@Cabecera, '')), 1, 6)) AS "@Cab",
       fecha(@Fecha) AS "@Sal", fecha(@Desde) AS "@Ini", datetime(fecha(@Hasta), '+1 day') AS "@Fin";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AND Servicio = trim(coalesce(@Servicio, ''))
                    AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', @Sal)), 0) AS "@Id";
SELECT (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
         WHERE s.ServicioId = @Id ORDER BY rp.Orden LIMIT 1) AS "@Parada";
SELECT coalesce(o.VerificarConductor, 'S') AS "@VerC", coalesce(o.VerificarAuxiliar, 'N') AS "@VerA"
  FROM (SELECT 1) x LEFT JOIN PersonalAsignacionOpciones o ON o.Empresa = @Emp;
