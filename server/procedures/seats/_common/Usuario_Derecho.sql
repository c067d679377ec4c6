-- @Permitido: 1 when the session's user (@UsuarioSesion) holds the right
-- named @Derecho among the commands of the services-on-sale board, else 0.
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", @Derecho AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT CASE WHEN @TieneDerecho THEN 1 ELSE 0 END AS "@Permitido";
