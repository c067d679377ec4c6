-- Tarifarios_Tipos_Audit_Consultar(@Empresa, @Codigo)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Tarifarios_Tipos' AND Clave = trim(@Empresa) || '|' || trim(@Codigo)
 ORDER BY Id DESC;
