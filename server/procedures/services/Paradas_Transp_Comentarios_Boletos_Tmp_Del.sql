-- Paradas_Transp_Comentarios_Boletos_Tmp_Del()
-- Clears the session's stop comments by carrier (ParadasTranspComentariosTmp).
@include services/_common/ParadasTranspComentariosTmp.sql;
DELETE FROM ParadasTranspComentariosTmp;
