-- Organismos_Viales_Unidades_Grilla(@Empresa, @Chasis)
-- A bus (of the company, or of any when it is empty) by its chassis, and its
-- road-authority cards in force.
SELECT codigo(@Empresa) AS "@E", rtrim(coalesce(@Chasis, '')) AS "@Ch";
SELECT Empresa AS "@Emp" FROM Internos WHERE Chasis = @Ch AND (@E = '' OR Empresa = @E) ORDER BY Empresa LIMIT 1;
SELECT Empresa, printf('%d', Interno) AS "Interno::varchar(10)", coalesce(Patente, '') AS "Dominio::varchar(12)", Chasis
  FROM Internos WHERE Empresa = @Emp AND Chasis = @Ch;
SELECT i.Empresa, printf('%d', i.Interno) AS "Interno::varchar(10)", coalesce(i.Patente, '') AS "Dominio::varchar(12)",
       o.Codigo AS "Organismo::varchar(6)", u.Tarjeta AS "Nro.Tarjeta::varchar(20)",
       strftime('%d/%m/%Y', u.Vencimiento) AS "Vencimiento::varchar(10)", '0' AS "Quitar::char(1)", u.Chasis,
       o.Codigo AS "HD_OrganismoCodigo::varchar(6)", '1' AS "Guardado::char(1)", u.VinculacionId AS "HD_VinculacionId"
  FROM OrganismosVialesUnidades u
       JOIN Internos i ON i.Empresa = u.Empresa AND i.Chasis = u.Chasis
       JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId
 WHERE u.Empresa = @Emp AND u.Chasis = @Ch AND u.Anulado = '0'
 ORDER BY o.Codigo;
