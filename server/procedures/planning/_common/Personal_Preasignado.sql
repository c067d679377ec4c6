-- The person pre-assigned to role @Rol ('C1', 'C2', 'AZ') of model
-- @ModeloIdRol, as the staff lists name them ("file number, surname,
-- names"), with the company shown and its numeric id; no row when the role
-- has none. Sets nothing.
SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(90)",
       e.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)", e.rowid AS "EmpresaId::int", p.Legajo AS "PersonalId::int"
  FROM ModelosPersonalPreasignado pp
  JOIN Personal p ON p.Legajo = pp.Legajo
  JOIN Empresas e ON e.Empresa = p.Empresa
 WHERE pp.ModeloId = @ModeloIdRol AND pp.Rol = @Rol;
