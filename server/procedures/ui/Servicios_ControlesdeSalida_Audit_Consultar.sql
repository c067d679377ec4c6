-- Servicios_ControlesdeSalida_Audit_Consultar(@ControlId)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Servicios_ControlesdeSalida' AND Clave = trim(@ControlId)
 ORDER BY Id DESC;
