-- Fails when the person put in (@Alta 1) is not an active driver (an
-- auxiliary for role AZ) of company @Emp.
SELECT 'El legajo ' || coalesce(@Legajo, '') || ' no es ' || CASE @Rol WHEN 'AZ' THEN 'una azafata activa' ELSE 'un conductor activo' END
       || ' de la empresa ' || @Emp AS "@raiserror"
 WHERE @Alta = 1 AND NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Leg AND Empresa = @Emp AND Activo = 'S'
                                    AND Funcion = CASE @Rol WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END);
