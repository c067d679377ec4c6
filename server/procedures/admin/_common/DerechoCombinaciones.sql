-- Refuses the text unless the session's user (@UsuarioSesion) holds the
-- right over the connection parameters.
SELECT 'Parametros Trafico' AS "@SubSistemaDerecho", 'Combinaciones' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para modificar los parámetros de combinaciones' AS "@raiserror" WHERE NOT @TieneDerecho;
