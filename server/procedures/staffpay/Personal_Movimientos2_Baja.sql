-- Personal_Movimientos2_Baja(@Empresa, @Codigo, @Anulado, @Usuario)
-- Annuls a movement type (@Anulado "1") or activates it again ("0"). A system
-- type is never changed.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C",
       CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN '1' ELSE '0' END AS "@A";
SELECT 1 AS "@refuse", 'El movimiento no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @C);
SELECT 2 AS "@refuse", 'El movimiento es del sistema: no se puede anular ni activar' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @C AND Sistema = '1');
SELECT 3 AS "@refuse",
       CASE @A WHEN '1' THEN 'El movimiento ya está anulado' ELSE 'El movimiento ya está activo' END AS "@message"
 WHERE EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @C AND Anulado = @A);
UPDATE Personal_Movimientos SET Anulado = @A WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
