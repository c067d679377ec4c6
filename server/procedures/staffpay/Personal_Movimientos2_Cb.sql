-- Personal_Movimientos2_Cb(@Empresa, @Filtro = 0)
-- The company's movement types in force, for a combo (code and description).
-- With @Filtro 1 every type, the system's included, to filter a listing; without
-- it only those a user may post by hand.
SELECT Codigo || ' ' || Descripcion AS "Movimiento::varchar(40)"
  FROM Personal_Movimientos
 WHERE Empresa = codigo(@Empresa) AND Anulado = '0' AND (CAST(@Filtro AS INT) = 1 OR Sistema = '0')
 ORDER BY Codigo;
