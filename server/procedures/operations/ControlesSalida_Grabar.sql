-- ControlesSalida_Grabar(@Id, @Fecha, @Cabecera, @Area, @ServicioID, @Usuario)
-- Sets the suggested time of one area's check of a departure: the check
-- named by @Id, or the area's check of the departure (made when it has
-- none). A confirmed check keeps its time; only users who may edit
-- suggested times write.
@include shell/_common/Usuario_Sesion.sql;
@include operations/_common/ControlesSalida_Usuario.sql;
SELECT CAST(trim(coalesce(@ServicioID, '')) AS INT) AS "@Servicio", upper(trim(coalesce(@Area, ''))) AS "@AreaControl";
SELECT 'El área de control no es válida.' AS "@raiserror" WHERE @AreaControl NOT IN ('TA', 'SU', 'LI', 'PO');
SELECT 'El servicio no existe.' AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @Servicio);
SELECT 'No tiene permiso para modificar los horarios sugeridos.' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM ControlesSalida_Permisos
                    WHERE Empresa = @UsuarioEmpresa AND Legajo = @UsuarioLegajo AND Permiso = 'Editar');
SELECT coalesce((SELECT ControlId FROM Servicios_ControlesdeSalida
                  WHERE ControlId = CAST(trim(coalesce(@Id, '')) AS INT) AND ServicioId = @Servicio AND Area = @AreaControl),
                (SELECT ControlId FROM Servicios_ControlesdeSalida WHERE ServicioId = @Servicio AND Area = @AreaControl))
       AS "@Control";
SELECT 'El control ya fue confirmado: su horario sugerido no puede modificarse.' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida WHERE ControlId = @Control AND Confirmado = 1);
UPDATE Servicios_ControlesdeSalida SET FechaSugerida = fecha(@Fecha) WHERE ControlId = @Control;
INSERT INTO Servicios_ControlesdeSalida (ServicioId, Area, Cabecera, FechaSugerida, AltaUsuario, AltaFecha)
SELECT @Servicio, @AreaControl,
       coalesce(nullif(codigo(@Cabecera), ''), (SELECT Cabecera FROM ServiciosCabeceraTrafico WHERE ServicioId = @Servicio)),
       fecha(@Fecha), @UsuarioSesion, getdate()
 WHERE @Control IS NULL;
