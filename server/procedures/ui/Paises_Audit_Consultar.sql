-- Paises_Audit_Consultar(@Pais)
SELECT Id, Fecha, "Operación", Campos
  FROM AuditoriasCambios
 WHERE Tabla = 'Paises' AND Clave = trim(@Pais)
 ORDER BY Id DESC;
