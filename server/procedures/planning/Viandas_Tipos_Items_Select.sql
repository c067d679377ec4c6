-- Viandas_Tipos_Items_Select(@Id)
-- The items a meal of a type is made of, in their order.
SELECT i.Id AS "ID::int", i.Descripcion AS "Descripcion::varchar(50)"
  FROM ViandasTiposItems ti JOIN ViandasItems i ON i.Id = ti.ItemId
 WHERE ti.ViandaTipoId = CAST(@Id AS INT)
 ORDER BY ti.Orden, i.Descripcion;
