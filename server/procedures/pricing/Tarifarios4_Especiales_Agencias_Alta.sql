-- Tarifarios4_Especiales_Agencias_Alta(@TarifarioId)
-- Applies the session's agency changes to the active promotion: agencies of its
-- company added or taken away. Answers 0 when done, else a code and a message.
@include pricing/_common/TarifariosEspecialesAgenciasTmp.sql;
SELECT Empresa AS "@EmpresaPromo" FROM TarifariosEspeciales WHERE TarifarioId = @TarifarioId;
SELECT 1 AS "@refuse", 'La promoción no existe' AS "@message" WHERE @EmpresaPromo IS NULL;
SELECT 2 AS "@refuse", 'La agencia ' || t.Agencia || ' no pertenece a la empresa de la promoción' AS "@message"
  FROM TarifariosEspecialesAgenciasTmp t
 WHERE t.TarifarioId = @TarifarioId
   AND NOT EXISTS (SELECT 1 FROM Agencias a WHERE a.Agencia = t.Agencia AND a.Empresa = @EmpresaPromo)
 LIMIT 1;
INSERT OR IGNORE INTO TarifariosEspecialesAgencias (TarifarioId, Agencia, Usuario, Fecha)
SELECT t.TarifarioId, t.Agencia, '', getdate() FROM TarifariosEspecialesAgenciasTmp t
 WHERE t.TarifarioId = @TarifarioId AND t.Accion = 'A';
DELETE FROM TarifariosEspecialesAgencias
 WHERE TarifarioId = @TarifarioId
   AND Agencia IN (SELECT Agencia FROM TarifariosEspecialesAgenciasTmp WHERE TarifarioId = @TarifarioId AND Accion = 'B');
DELETE FROM TarifariosEspecialesAgenciasTmp;
SELECT 0 AS Error, '' AS Mensaje;
