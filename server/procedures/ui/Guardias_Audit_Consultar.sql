-- Guardias_Audit_Consultar(@GuardiaId)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Guardias' AND Clave = trim(@GuardiaId)
 ORDER BY Id DESC;
