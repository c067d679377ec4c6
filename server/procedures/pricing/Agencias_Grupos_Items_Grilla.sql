-- Agencias_Grupos_Items_Grilla(@Empresa, @Grupo)
-- The member agencies of a group.
SELECT i.Agencia AS "Codigo::char(6)", coalesce(a.Nombre, '') AS "Descripcion::varchar(50)"
  FROM Agencias_Grupos_Items i LEFT JOIN Agencias a ON a.Agencia = i.Agencia
 WHERE i.Empresa = codigo(@Empresa) AND i.Grupo = CAST(trim(coalesce(@Grupo, '')) AS INT)
 ORDER BY i.Agencia;
