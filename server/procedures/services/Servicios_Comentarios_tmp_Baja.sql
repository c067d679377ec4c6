-- Servicios_Comentarios_tmp_Baja()
-- Clears the session's staged comments.
@include services/_common/ServiciosComentariosTmp.sql;
DELETE FROM ServiciosComentariosTmp;
