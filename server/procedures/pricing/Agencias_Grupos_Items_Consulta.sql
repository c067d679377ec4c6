-- Agencias_Grupos_Items_Consulta(@Empresa, @Grupo)
-- A group's description and colour number; then its member agencies.
SELECT codigo(@Empresa) AS "@E", CAST(trim(coalesce(@Grupo, '')) AS INT) AS "@G";
SELECT g.Descripcion AS "Descripcion::varchar(40)", printf('%d', g.Color) AS "Color::varchar(10)"
  FROM AgenciasGrupos g WHERE g.Empresa = @E AND g.Grupo = @G;
SELECT i.Agencia AS "Agencia::char(6)" FROM Agencias_Grupos_Items i WHERE i.Empresa = @E AND i.Grupo = @G ORDER BY i.Agencia;
