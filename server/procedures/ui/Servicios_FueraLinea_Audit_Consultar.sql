-- Servicios_FueraLinea_Audit_Consultar(@ServicioId)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Servicios_FueraLinea' AND Clave = trim(@ServicioId)
 ORDER BY Id DESC;
