-- The off-line trip @Servicio of company @EmpS leaving at @Fecha (a date
-- alone: its first trip that day) as @Id; an error when there is none.
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND (strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
                         OR (strftime('%H:%M', fecha(@Fecha)) = '00:00' AND date(Fecha) = date(fecha(@Fecha))))
                  ORDER BY Fecha LIMIT 1), 0) AS "@Id";
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
