-- Micros_Estados_Disponibles_Gri(@Empresa)
-- The states a bus may be given, the state's code first.
SELECT Estado AS "Estado::char(2)", Descripcion AS "Descripción::varchar(20)",
       CASE WHEN Disponible = 1 THEN 'Sí' ELSE 'No' END AS "Disponible::varchar(2)"
  FROM MicrosEstados
 WHERE Seleccionable = 1
 ORDER BY Orden, Estado;
