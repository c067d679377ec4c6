-- Modelos_Simulacion_Eliminar(@Empresa)
-- Deletes the company's simulation (the company as a combo text).
SELECT trim(coalesce(@Empresa, '')) AS "@Texto";
SELECT CASE WHEN instr(@Texto, ' ') > 0 THEN substr(@Texto, 1, instr(@Texto, ' ') - 1) ELSE @Texto END AS "@Codigo";
DELETE FROM ModelosSimulacion WHERE Empresa = @Codigo;
