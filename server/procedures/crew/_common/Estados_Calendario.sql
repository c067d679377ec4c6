-- The day states a calendar offers, for a design procedure's control
-- loader: code, description, default flag and, last, the colour number;
-- the non-annulled assignable states, the default one first. Then the
-- number of non-annulled default states.
SELECT Estado AS "Codigo::char(2)", Descripcion AS "Descripcion::varchar(30)",
       CAST(PorDefecto AS INT) AS "PorDefecto::int", Color AS "Color::int"
  FROM PersonalEstados
 WHERE Anulado = 0 AND (Asignable = 1 OR PorDefecto = 1)
 ORDER BY PorDefecto DESC, Estado;
SELECT 'FinAsignar' AS NombreControl;
SELECT count(*) AS "CantidadPorDefecto::int" FROM PersonalEstados WHERE PorDefecto = 1 AND Anulado = 0;
