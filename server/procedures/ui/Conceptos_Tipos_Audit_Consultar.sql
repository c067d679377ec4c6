-- Conceptos_Tipos_Audit_Consultar(@Id)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Conceptos_Tipos' AND Clave = trim(@Id)
 ORDER BY Id DESC;
