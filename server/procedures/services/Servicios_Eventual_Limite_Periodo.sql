-- Servicios_Eventual_Limite_Periodo(@Empresa)
-- How many days ahead of today a range of occasional services may reach.
SELECT 60 AS "Limite::int";
