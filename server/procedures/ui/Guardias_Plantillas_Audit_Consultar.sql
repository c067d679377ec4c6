-- Guardias_Plantillas_Audit_Consultar(@PlantillaId)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Guardias_Plantillas' AND Clave = trim(@PlantillaId)
 ORDER BY Id DESC;
