-- Modelos_Existe(@Empresa, @Modelo)
-- Returns 1 when the company (code or combo text) has a model of that code,
-- annulled or not; 0 otherwise.
SELECT codigo(@Empresa) AS "@E";
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND upper(Modelo) = upper(trim(coalesce(@Modelo, ''))));
SELECT 0 AS "@return";
