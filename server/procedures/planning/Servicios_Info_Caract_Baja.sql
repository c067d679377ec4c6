-- Servicios_Info_Caract_Baja(@Codigo, @Anular, @Usuario)
-- Cancels a service characteristic (@Anular "1") or activates it again ("0").
@include shell/_common/Usuario_Sesion.sql;
SELECT CASE WHEN trim(coalesce(@Codigo, '')) GLOB '[0-9]*' AND NOT trim(@Codigo) GLOB '*[^0-9]*'
            THEN CAST(trim(@Codigo) AS INT) ELSE 0 END AS "@C",
       CASE WHEN trim(coalesce(@Anular, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT 1 AS "@refuse", 'No existe la característica ' || @C AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios_InfoCaracteristicas WHERE Codigo = @C);
UPDATE Servicios_InfoCaracteristicas
   SET Anulado = @A, BajaUsuario = CASE @A WHEN 1 THEN @UsuarioSesion ELSE '' END,
       BajaFecha = CASE @A WHEN 1 THEN getdate() END
 WHERE Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
