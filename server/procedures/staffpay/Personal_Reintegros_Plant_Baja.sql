-- Personal_Reintegros_Plant_Baja(@Empresa, @Codigo, @Anular, @Usuario)
-- Annuls ("1") or reactivates ("0") a reimbursement template, for a user
-- who holds the board's right over the reimbursements. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C", 'Reintegros' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT 2 AS "@refuse", 'No tiene permiso para modificar las plantillas de reintegros' AS "@message" WHERE @Permitido = 0;
SELECT 1 AS "@refuse", 'No existe la plantilla ' || @C AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = @C);
UPDATE Reintegros_Plantillas
   SET Anulada = CASE WHEN trim(coalesce(@Anular, '')) = '1' THEN '1' ELSE '0' END,
       ModUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
