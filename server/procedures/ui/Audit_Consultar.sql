-- Audit_Consultar(@Tabla, @Clave)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = @Tabla AND Clave = @Clave
 ORDER BY Id DESC;
