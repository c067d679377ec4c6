-- The dated service @Servicio of company @EmpresaServicio (a code or a combo
-- text) leaving at @Fecha: @EmpS its company and @Id the service (0 when
-- there is none).
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))), 0) AS "@Id";
