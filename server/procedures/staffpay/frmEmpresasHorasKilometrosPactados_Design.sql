-- frmEmpresasHorasKilometrosPactados_Design(@Usuario)
-- The user's number, the companies (number, code, name) and the stops
-- (number, code, name) of the agreed hours and kilometres per stop pair.
SELECT rowid AS "UsuarioId::int" FROM Usuarios WHERE Usuario = upper(trim(coalesce(@Usuario, ''))) AND Activo = 'S';
SELECT rowid AS "EmpresaId::int", Empresa AS "Codigo::char(3)", Nombre AS "Descripcion::varchar(50)"
  FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
SELECT Parada AS "ParadaId::int", printf('%03d', Parada) AS "Codigo::varchar(3)", Descripcion AS "Descripcion::varchar(50)"
  FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
