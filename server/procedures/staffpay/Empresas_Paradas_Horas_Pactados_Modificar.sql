-- Empresas_Paradas_Horas_Pactados_Modificar(@Id, @Comentario, @Anulado)
-- Sets the comment and the annulled mark of an agreed-hours entry; its
-- value never changes. Only a user holding the right over the agreed hours
-- and kilometres per stop pair may.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Horas / Km Pactados por Tramo' AS "@Derecho", 'modificar las Horas y Kilometros Pactados' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT 'No existe la entrada de horas pactadas' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas_Paradas_Horas_Pactadas WHERE Id = CAST(trim(coalesce(@Id, '')) AS INT));
UPDATE Empresas_Paradas_Horas_Pactadas
   SET Comentario = coalesce(@Comentario, ''), Anulado = CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END
 WHERE Id = CAST(trim(coalesce(@Id, '')) AS INT);
