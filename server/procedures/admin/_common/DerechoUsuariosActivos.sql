-- Refuses the text unless the session's user (@UsuarioSesion) holds the
-- right over the active users report.
SELECT 'Informes' AS "@SubSistemaDerecho", 'Informe de Usuarios Activos' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para consultar los usuarios activos' AS "@raiserror" WHERE NOT @TieneDerecho;
