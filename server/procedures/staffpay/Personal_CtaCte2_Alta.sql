-- Personal_CtaCte2_Alta(@Empresa, @EmpresaLegajo, @Legajo, @Fecha, @Movimiento, @Comentario, @Importe, @Usuario)
-- Posts a movement by hand to a person's current account, for a user who
-- holds the account window's right to enter movements.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", codigo(@Movimiento) AS "@M",
       dinero(replace(replace(@Importe, '$', ''), ',', '')) AS "@Monto",
       fecha(@Fecha) AS "@F", 'Personal Cta Cte' AS "@SubSistemaDerecho", 'Actualizar' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 6 AS "@refuse", 'No tiene permiso para ingresar movimientos en la cuenta corriente' AS "@message"
 WHERE NOT @TieneDerecho;
SELECT 1 AS "@refuse", 'Debe ingresar un movimiento válido' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = @M AND Anulado = '0' AND Sistema = '0');
SELECT 2 AS "@refuse", 'Debe ingresar un importe válido' AS "@message" WHERE coalesce(@Monto, 0) <= 0;
SELECT 3 AS "@refuse", 'Debe ingresar una fecha válida' AS "@message" WHERE @F IS NULL OR date(@F) > date(getdate());
SELECT 4 AS "@refuse", 'El legajo no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT));
SELECT 5 AS "@refuse", 'El comentario no puede superar los 30 caracteres' AS "@message" WHERE length(coalesce(@Comentario, '')) > 30;
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Usuario, AltaFecha)
VALUES (@E, codigo(@EmpresaLegajo), CAST(@Legajo AS INT),
        CASE WHEN date(@F) = date(getdate()) THEN getdate() ELSE date(@F) || ' 12:00:00' END,
        @M, coalesce(@Comentario, ''), @Monto, @UsuarioSesion, getdate());
SELECT 0 AS Error, '' AS Mensaje;
