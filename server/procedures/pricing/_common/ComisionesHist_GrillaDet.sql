-- The agencies of recorded change @Id of commission marks: the mark before and after it.
SELECT d.Agencia AS "Codigo::char(6)", coalesce(a.Nombre, '') AS "Agencia::varchar(50)",
       CAST(d.ValorAnt AS TEXT) AS "ValorAnt::varchar(1)", CAST(d.Valor AS TEXT) AS "Valor::varchar(1)"
  FROM Agencias_Empresas_HistDet d LEFT JOIN Agencias a ON a.Agencia = d.Agencia
 WHERE d.Id = CAST(@Id AS INT)
 ORDER BY d.Agencia;
