-- The off-line trip @Servicio of company @EmpresaServicio (a code or a combo
-- text) leaving at @Fecha (a date alone: its first trip that day): @EmpS its
-- company and @Id the trip (0 when there is none).
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND (strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
                         OR (strftime('%H:%M', fecha(@Fecha)) = '00:00' AND date(Fecha) = date(fecha(@Fecha))))
                  ORDER BY Fecha LIMIT 1), 0) AS "@Id";
