-- Sets @UsuarioSesion: the user this connection logged in as (Login4). A
-- procedure that checks a right checks it for this user and records its
-- changes under it, whatever user its call names; a connection that has
-- not logged in holds no right and is refused.
@include shell/_common/SesionUsuario.sql;
SELECT (SELECT Usuario FROM SesionUsuario LIMIT 1) AS "@UsuarioSesion";
SELECT 'Debe ingresar al sistema para realizar esta operación' AS "@raiserror" WHERE @UsuarioSesion IS NULL;
