-- The last answer of a candidate list: the limits and switches of company @Emp.
SELECT coalesce(o.HsMensuales, 0) AS "HsMensuales::int", coalesce(o.KmMensuales, 0) AS "KmMensuales::int",
       coalesce(o.Resaltar, 0) AS "Resaltar::bit", coalesce(o.ResaltarCabeceras, 0) AS "ResaltarCabeceras::bit"
  FROM (SELECT 1) x LEFT JOIN PersonalAsignacionOpciones o ON o.Empresa = @Emp;
