-- Distribuciones_Existe(@Empresa, @Distribucion)
-- Returns 1 when the company has a seat map of that code, 0 otherwise.
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = trim(@Empresa) AND Distribucion = trim(@Distribucion));
SELECT 0 AS "@return";
