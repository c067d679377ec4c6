-- Paradas_Transp_Comentarios_Boletos_Tmp_Ins(@Empresa, @EmpTransp, @Parada, @Comentario, @Usuario)
-- One stop comment by carrier into the session's rows; an empty comment
-- removes the stored one when the rows are applied.
@include services/_common/ParadasTranspComentariosTmp.sql;
SELECT 'El comentario no puede tener más de 100 caracteres' AS "@raiserror"
 WHERE length(coalesce(@Comentario, '')) > 100;
INSERT INTO ParadasTranspComentariosTmp (Empresa, EmpTransp, Parada, Comentario, Usuario)
VALUES (codigo(@Empresa), codigo(@EmpTransp), CAST(trim(coalesce(@Parada, '')) AS INT), coalesce(@Comentario, ''),
        upper(trim(coalesce(@Usuario, ''))));
