-- Servicios_Info_Caract_Consultar(@Codigo)
-- One service characteristic.
SELECT Codigo AS "Codigo::int", Descripcion AS "Descripcion::varchar(40)", Comentario AS "Comentario::varchar(300)"
  FROM Servicios_InfoCaracteristicas
 WHERE trim(coalesce(@Codigo, '')) GLOB '[0-9]*' AND Codigo = CAST(trim(@Codigo) AS INT);
