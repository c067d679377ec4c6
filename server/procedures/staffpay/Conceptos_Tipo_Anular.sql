-- Conceptos_Tipo_Anular(@Id, @Anulado, @Usuario)
-- Annuls an active concept type ('0') or re-activates an annulled one ('1').
-- Returns 0 when done, 1 when the type does not exist or is no longer in
-- the state the list showed.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Tipos de Conceptos' AS "@Derecho", 'anular o activar Tipos de Conceptos' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@T", CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END AS "@Era";
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Conceptos_Tipos WHERE ConceptoTipoID = @T AND Anulado = @Era);
UPDATE Conceptos_Tipos
   SET Anulado = 1 - @Era, ModFecha = getdate(),
       ModUsuario = @UsuarioSesion
 WHERE ConceptoTipoID = @T;
SELECT 0 AS "@return";
