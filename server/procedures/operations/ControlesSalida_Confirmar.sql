-- ControlesSalida_Confirmar(@Id, @Usuario)
-- Confirms an area's check of a departure. Returns 0 when confirmed; 1 when
-- the check does not exist; 2 when it was already confirmed; 3 when the
-- user holds no right on that area.
@include operations/_comun/ControlesSalida_Usuario.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@Control";
SELECT (SELECT Area FROM Servicios_ControlesdeSalida WHERE ControlId = @Control) AS "@AreaControl";
SELECT 1 AS "@return" WHERE @AreaControl IS NULL;
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida WHERE ControlId = @Control AND Confirmado = 1);
SELECT 3 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM ControlesSalida_Permisos
                    WHERE Empresa = @UsuarioEmpresa AND Legajo = @UsuarioLegajo AND Permiso = @AreaControl);
UPDATE Servicios_ControlesdeSalida
   SET Confirmado = 1, FechaConfirmacion = getdate(), UsuarioConfirmacion = upper(trim(@Usuario))
 WHERE ControlId = @Control;
SELECT 0 AS "@return";
