-- frmCajaMovimientosTrafico_Design2(@Empresa, @Agencia)
-- The cash movements' labels (the company, then the agency, each "code
-- name") and the company's payment forms.
SELECT Empresa || ' ' || Nombre AS Descorta FROM Empresas WHERE Empresa = codigo(@Empresa)
UNION ALL
SELECT Agencia || ' ' || Nombre FROM Agencias WHERE Agencia = upper(trim(coalesce(@Agencia, '')));
SELECT Forma || ' ' || Descripcion AS FormaPago FROM FormasPago WHERE Empresa = codigo(@Empresa) ORDER BY Forma;
