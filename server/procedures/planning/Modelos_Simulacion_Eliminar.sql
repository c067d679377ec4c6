-- Modelos_Simulacion_Eliminar(@Empresa)
-- Deletes the company's simulation (the company as a combo text).
SELECT codigo(@Empresa) AS "@Codigo";
DELETE FROM ModelosSimulacion WHERE Empresa = @Codigo;
