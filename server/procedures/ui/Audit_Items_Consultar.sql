-- Audit_Items_Consultar(@AuditId, @Tabla)
SELECT Campo AS "Campo Modificado", ValorAnterior AS "Valor Anterior", ValorNuevo AS "Valor Nuevo"
  FROM AuditoriasItems
 WHERE AuditId = @AuditId
 ORDER BY Orden;
