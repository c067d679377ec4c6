-- The service @Servicio of company @EmpS leaving at @Fecha as @Id; an error
-- when there is none.
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))), 0) AS "@Id";
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
