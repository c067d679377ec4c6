-- Refuses pre-assigning person @Leg of company @Emp (nobody when NULL) in
-- role @Rol (C1, C2, AZ) on service @Dia: not an active driver (an
-- auxiliary for AZ) of the company, an auxiliary on a line service without
-- one, or already pre-assigned there in another role.
SELECT 4 AS "@refuse",
       'El legajo ' || @Leg || ' no es ' || CASE @Rol WHEN 'AZ' THEN 'una azafata activa' ELSE 'un conductor activo' END
       || ' de la empresa ' || @Emp AS "@message"
 WHERE @Leg IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Leg AND Empresa = @Emp AND Activo = 'S'
                      AND Funcion = CASE @Rol WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END);
SELECT 5 AS "@refuse", 'El servicio ' || Servicio || ' del ' || strftime('%d/%m/%Y', Fecha) || ' no lleva auxiliar' AS "@message"
  FROM Servicios
 WHERE @Leg IS NOT NULL AND @Rol = 'AZ' AND @FueraLinea = 0 AND ServicioId = @Dia AND LlevaAzafata = 0;
SELECT 6 AS "@refuse",
       'El conductor ''' || p.Nombre || ''' no puede estar como conductor 1 y 2 en el mismo servicio' AS "@message"
  FROM PreasignacionesPersonal p
 WHERE @Leg IS NOT NULL AND p.ServicioId = @Dia AND p.Estado IN ('00', '01') AND p.Rol <> @Rol
   AND p.Legajo = @Leg AND p.Empresa = @Emp
 LIMIT 1;
