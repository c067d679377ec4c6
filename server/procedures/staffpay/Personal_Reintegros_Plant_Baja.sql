-- Personal_Reintegros_Plant_Baja(@Empresa, @Codigo, @Anular, @Usuario)
-- Annuls ("1") or reactivates ("0") a reimbursement template. Answers Error and Mensaje.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C";
SELECT 1 AS "@refuse", 'No existe la plantilla ' || @C AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = @C);
UPDATE Reintegros_Plantillas
   SET Anulada = CASE WHEN trim(coalesce(@Anular, '')) = '1' THEN '1' ELSE '0' END,
       ModUsuario = upper(trim(coalesce(@Usuario, '')))
 WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
