-- Modelos_Audit_Consultar(@Empresa, @Modelo)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Modelos' AND Clave = trim(@Empresa) || '|' || trim(@Modelo)
 ORDER BY Id DESC;
