-- Servicios_ControlesdeSalida_Alcoholemia_Ins(@ServicioID, @Usuario)
-- Makes the alcohol-test form of a departure for its drivers. Returns 0 when
-- made; 1 when it cannot be (no such departure, no drivers, or a user who
-- may not print it); 2 when a form is already in force for the departure.
@include shell/_common/Usuario_Sesion.sql;
@include operations/_common/ControlesSalida_Usuario.sql;
SELECT CAST(trim(coalesce(@ServicioID, '')) AS INT) AS "@Servicio";
SELECT 1 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @Servicio AND (Chofer1 IS NOT NULL OR Chofer2 IS NOT NULL));
SELECT 1 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM ControlesSalida_Permisos
                    WHERE Empresa = @UsuarioEmpresa AND Legajo = @UsuarioLegajo AND Permiso = 'Imprimir');
SELECT 2 AS "@return"
 WHERE EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia WHERE ServicioId = @Servicio AND Anulado = 0);
INSERT INTO Servicios_ControlesdeSalida_Alcoholemia (ServicioId, Conductor1, Conductor2, AltaUsuario, AltaFecha)
SELECT ServicioId, Chofer1, Chofer2, @UsuarioSesion, getdate() FROM Servicios WHERE ServicioId = @Servicio;
SELECT 0 AS "@return";
