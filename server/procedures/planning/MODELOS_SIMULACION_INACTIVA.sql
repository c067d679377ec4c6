-- MODELOS_SIMULACION_INACTIVA(@Empresa)
-- Marks the company's simulation as used (the company as a combo text).
SELECT trim(coalesce(@Empresa, '')) AS "@Texto";
SELECT CASE WHEN instr(@Texto, ' ') > 0 THEN substr(@Texto, 1, instr(@Texto, ' ') - 1) ELSE @Texto END AS "@Codigo";
UPDATE ModelosSimulacion SET Activa = 0 WHERE Empresa = @Codigo;
