-- Conceptos_Plantillas_Anular(@Id, @Anulado, @Usuario)
-- Annuls an active template ('0') or re-activates an annulled one ('1').
-- Returns 0 when done, 1 when the template does not exist or is no longer
-- in the state the list showed.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Plantillas de Conceptos' AS "@Derecho", 'anular o activar Plantillas de Conceptos' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@P", CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END AS "@Era";
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas WHERE Id = @P AND Anulado = @Era);
UPDATE Conceptos_Plantillas
   SET Anulado = 1 - @Era, ModFecha = getdate(),
       ModUsuario = @UsuarioSesion
 WHERE Id = @P;
SELECT 0 AS "@return";
