-- Distribuciones_Utilizada(@Empresa, @Distribucion)
-- How many dated services (of any date and state) and service models use a seat map.
SELECT (SELECT count(*) FROM Servicios WHERE Empresa = @Empresa AND Distribucion = @Distribucion) AS "Cantidad::int",
       (SELECT count(*) FROM Modelos WHERE Empresa = @Empresa AND Distribucion = @Distribucion) AS "Modelos::int";
