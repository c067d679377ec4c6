-- Distribuciones_Combo(@Empresa)
-- The company's seat maps for a list: the item is the code in two
-- characters, a blank and the name.
SELECT printf('%-2d %s', Distribucion, Descripcion) AS Distribucion
  FROM Distribuciones
 WHERE Empresa = trim(coalesce(@Empresa, ''))
 ORDER BY Distribucion;
