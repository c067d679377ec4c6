-- Refuses the text (a driver error that names the right) unless the
-- session's user (@UsuarioSesion) holds the board's right named @Derecho
-- ("Servicios en Venta"); @Accion says what it allows.
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", @Derecho AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para ' || @Accion || ' (' || @Derecho || ')' AS "@raiserror" WHERE NOT @TieneDerecho;
