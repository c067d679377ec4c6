-- MODELOS_SIMULACION_INACTIVA(@Empresa)
-- Marks the company's simulation as used (the company as a combo text).
SELECT codigo(@Empresa) AS "@Codigo";
UPDATE ModelosSimulacion SET Activa = 0 WHERE Empresa = @Codigo;
