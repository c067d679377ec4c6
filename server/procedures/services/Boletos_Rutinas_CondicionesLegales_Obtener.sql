-- Boletos_Rutinas_CondicionesLegales_Obtener(@Empresa)
-- The legal conditions of a company (a combo text); no row when it has none.
SELECT Texto AS "Texto::text" FROM BoletosCondicionesLegales WHERE Empresa = codigo(@Empresa);
