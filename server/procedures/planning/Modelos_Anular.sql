-- Modelos_Anular(@Empresa, @Modelo, @Comentario, @Accion, @Usuario)
-- Annuls a model (@Accion 'A', with its comment) or re-enables it ('D'). A
-- model active for the simulation, paired with a return or pre-linked with
-- another model cannot be annulled.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Accion, ''))) AS "@Operacion", trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT 1 AS "@refuse", 'Operación desconocida' AS "@message" WHERE @Operacion NOT IN ('A', 'D');
SELECT 2 AS "@refuse", 'No existe el modelo ' || @Codigo || ' de la empresa ' || coalesce(@Empresa, '') AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo);
SELECT 3 AS "@refuse", 'El modelo ' || @Codigo || ' ya está anulado' AS "@message"
 WHERE @Operacion = 'A' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo AND Anulado = 1);
SELECT 4 AS "@refuse", 'El modelo ' || @Codigo || ' no está anulado' AS "@message"
 WHERE @Operacion = 'D' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo AND Anulado = 0);
SELECT 5 AS "@refuse", 'No se puede anular un modelo activo' AS "@message"
 WHERE @Operacion = 'A' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo
                                    AND upper(trim(Estado)) = 'AC');
SELECT 6 AS "@refuse", 'No se puede anular un modelo asociado a una vuelta' AS "@message"
 WHERE @Operacion = 'A' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo
                                    AND trim(coalesce(Vuelta, '')) <> '');
SELECT 7 AS "@refuse", 'No se puede anular un modelo pre-vinculado' AS "@message"
 WHERE @Operacion = 'A' AND EXISTS (SELECT 1 FROM ModelosPreVinculaciones
                                    WHERE Empresa = @Empresa AND @Codigo IN (Modelo1, Modelo2));
SELECT 8 AS "@refuse", 'Debe ingresar algun comentario' AS "@message"
 WHERE @Operacion = 'A' AND trim(coalesce(@Comentario, '')) = '';
UPDATE Modelos
   SET Anulado = CASE @Operacion WHEN 'A' THEN 1 ELSE 0 END,
       BajaFecha = CASE @Operacion WHEN 'A' THEN getdate() END,
       BajaUsuario = CASE @Operacion WHEN 'A' THEN @UsuarioSesion ELSE '' END,
       BajaComentario = CASE @Operacion WHEN 'A' THEN trim(@Comentario) ELSE '' END,
       ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE Empresa = @Empresa AND Modelo = @Codigo;
SELECT 0 AS Error, CASE @Operacion WHEN 'A' THEN 'El modelo ' || @Codigo || ' fue anulado'
                                   ELSE 'El modelo ' || @Codigo || ' fue habilitado' END AS Mensaje;
