-- frmPersonalEstadosABM_Design(@Codigo)
-- The state editor's lists: the hours-settlement states, then the state of
-- that code (no row when adding).
SELECT Homologado AS "Homologado::varchar(40)" FROM PersonalEstadosHomologados ORDER BY Orden, Homologado;
SELECT Estado AS "Codigo::char(2)", Descripcion AS "Descripcion::varchar(30)", Color AS "Color::int",
       CAST(Asignable AS INT) AS "Asignable::int", CAST(PorDefecto AS INT) AS "PorDefecto::int",
       CAST(Anulado AS INT) AS "Anulado::int", Homologado AS "Homologado::varchar(40)"
  FROM PersonalEstados
 WHERE Estado = upper(trim(coalesce(@Codigo, '')));
