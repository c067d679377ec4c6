-- Servicios_Comentarios_tmp_Baja()
-- Clears the session's staged comments.
@include services/_comun/ServiciosComentariosTmp.sql;
DELETE FROM ServiciosComentariosTmp;
