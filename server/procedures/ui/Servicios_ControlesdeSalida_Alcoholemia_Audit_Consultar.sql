-- Servicios_ControlesdeSalida_Alcoholemia_Audit_Consultar(@AlcoholemiaId)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Servicios_ControlesdeSalida_Alcoholemia' AND Clave = trim(@AlcoholemiaId)
 ORDER BY Id DESC;
