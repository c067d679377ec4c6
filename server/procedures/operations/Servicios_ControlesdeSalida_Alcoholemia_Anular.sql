-- Servicios_ControlesdeSalida_Alcoholemia_Anular(@ServicioID, @Usuario)
-- Annuls the alcohol-test forms in force of a departure, before a new one
-- is printed; only a user who may print the form does.
@include shell/_common/Usuario_Sesion.sql;
@include operations/_common/ControlesSalida_Usuario.sql;
SELECT 'No tiene permiso para imprimir el formulario de alcoholemia.' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM ControlesSalida_Permisos
                    WHERE Empresa = @UsuarioEmpresa AND Legajo = @UsuarioLegajo AND Permiso = 'Imprimir');
UPDATE Servicios_ControlesdeSalida_Alcoholemia SET Anulado = 1
 WHERE ServicioId = CAST(trim(coalesce(@ServicioID, '')) AS INT) AND Anulado = 0;
