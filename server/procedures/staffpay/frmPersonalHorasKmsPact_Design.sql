-- frmPersonalHorasKmsPact_Design(@Empresa)
-- The drivers and the attendants of a company for the per-person reports
-- (the file number, padded to seven characters, then the name), then its
-- buses (number, chassis, registration).
SELECT codigo(@Empresa) AS "@E";
SELECT 'cmbConductor' AS NombreControl;
SELECT printf('%-7s', Legajo) || Apellido || ', ' || Nombres AS "Conductor::varchar(90)"
  FROM Personal WHERE Empresa = @E AND Activo = 'S' AND Funcion = 'Conductor' ORDER BY Apellido, Nombres;
SELECT 'cmbAzafata' AS NombreControl;
SELECT printf('%-7s', Legajo) || Apellido || ', ' || Nombres AS "Azafata::varchar(90)"
  FROM Personal WHERE Empresa = @E AND Activo = 'S' AND Funcion = 'Auxiliar' ORDER BY Apellido, Nombres;
SELECT 'FinAsignar' AS NombreControl;
SELECT Interno AS "Interno::int", Chasis, coalesce(Patente, '') AS "Dominio::varchar(10)"
  FROM Internos WHERE Empresa = @E ORDER BY Interno;
