-- Personal_Estados2_Gri2()
-- The catalogue of staff day states, withdrawn ones included, the default
-- state first; the second-to-last column is the state's colour number.
SELECT Estado AS "Codigo::char(2)", Descripcion AS "Descripcion::varchar(30)",
       CASE WHEN PorDefecto = 1 THEN 'Sí' ELSE 'No' END AS "Por Defecto::varchar(2)",
       CASE WHEN Asignable = 1 THEN 'Sí' ELSE 'No' END AS "Asignable::varchar(2)",
       Homologado AS "Estado Liquidador de Horas::varchar(40)",
       Color AS "Nro. Color::int",
       CASE WHEN Anulado = 1 THEN 'Sí' ELSE 'No' END AS "Anulado::varchar(2)"
  FROM PersonalEstados
 ORDER BY PorDefecto DESC, Anulado, Estado;
