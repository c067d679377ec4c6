-- Agencias_CabecerasTrafico_Audit_Consultar(@Id)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Agencias_CabecerasTrafico' AND Clave = trim(@Id)
 ORDER BY Id DESC;
