-- Obtener_Servicio_Clase_Predeterminado(@Empresa)
-- The company's default service class, when it has one.
SELECT Clase, Descripcion
  FROM ServiciosClases
 WHERE Empresa = @Empresa AND Predeterminada = 1
 ORDER BY Clase
 LIMIT 1;
