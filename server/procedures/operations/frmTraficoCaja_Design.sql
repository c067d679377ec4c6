-- frmTraficoCaja_Design(@Empresa, @Legajo, @Agencia)
-- The cash hub's lists: the workstation agency's long description, then the
-- companies of the combo ("code name").
SELECT Nombre AS DesLarga FROM Agencias WHERE Agencia = upper(trim(coalesce(@Agencia, '')));
SELECT Empresa || ' ' || Nombre AS Empresa FROM Empresas WHERE Activa = 'S' ORDER BY Empresa COLLATE ES_CI_AS;
