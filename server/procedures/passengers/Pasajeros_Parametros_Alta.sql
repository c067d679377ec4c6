-- Pasajeros_Parametros_Alta(@Empresa, @TipoServicio = NULL, @Usuario = NULL)
-- Makes the session's batch of field rules the sale and booking rules of
-- company @Empresa for kind of service @TipoServicio. The older one-argument
-- form sends only the user's name: the batch becomes every company's
-- international sale rules. Either way the rules are recorded as the
-- session's user's. Answers Error (0 saved) and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT @TipoServicio IS NULL AND @Usuario IS NULL AS "@Todas";
SELECT CASE WHEN @Todas THEN '' ELSE codigo(@Empresa) END AS "@Codigo",
       CASE WHEN @Todas THEN 'I' ELSE upper(trim(coalesce(@TipoServicio, ''))) END AS "@Tipo",
       @UsuarioSesion AS "@AltaUsuario";
@include passengers/_common/PasajerosParametros_Controles.sql;
@include passengers/_common/PasajerosParametros_Escribir.sql;
SELECT 0 AS Error, '' AS Mensaje;
