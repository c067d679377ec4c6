-- Conceptos_Plantillas_Audit_Consultar(@Id)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Conceptos_Plantillas' AND Clave = trim(@Id)
 ORDER BY Id DESC;
