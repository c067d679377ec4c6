-- The active staff of one function (@Funcion) of a company, by its numeric
-- id (@EmpresaId, the row of Empresas), as "file number, surname, names"
-- (the file number is the code a combo checks), in surname order. Sets nothing.
SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(90)", p.Legajo AS "PersonalId::int"
  FROM Personal p JOIN Empresas e ON e.Empresa = p.Empresa
 WHERE e.rowid = CAST(@EmpresaId AS INT) AND p.Activo = 'S' AND p.Funcion = @Funcion
 ORDER BY p.Apellido, p.Nombres, p.Legajo;
