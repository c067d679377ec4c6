-- @Permitido: 1 when the session's user (@UsuarioSesion) holds the action
-- named @Derecho of the reimbursement windows (subsystem "Reintegros"), else 0.
SELECT 'Reintegros' AS "@SubSistemaDerecho", @Derecho AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT CASE WHEN @TieneDerecho THEN 1 ELSE 0 END AS "@Permitido";
