-- Servicios_Info_Plantillas_Baja(@Empresa, @Codigo, @Anular, @Usuario)
-- Cancels a characteristic template (@Anular "1") or activates it again ("0").
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C", CASE WHEN trim(coalesce(@Anular, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT 1 AS "@refuse", 'No existe la plantilla ' || @C AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios_InfoPlantillas WHERE Empresa = @E AND Codigo = @C);
INSERT OR IGNORE INTO Servicios_InfoPlantillasDatos (Empresa, Codigo) VALUES (@E, @C);
UPDATE Servicios_InfoPlantillasDatos
   SET Anulado = @A, BajaUsuario = CASE @A WHEN 1 THEN @UsuarioSesion ELSE '' END,
       BajaFecha = CASE @A WHEN 1 THEN getdate() END
 WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
