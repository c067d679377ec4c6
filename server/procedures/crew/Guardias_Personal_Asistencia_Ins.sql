-- Guardias_Personal_Asistencia_Ins(@Id, @Usuario)
-- Registers now, to the minute the windows show and take, as the attendance
-- of a driver's entry in a shift (a closing proposed in that same minute is
-- then not before it). Refuses (1) an entry already present or closed, or
-- of a voided shift.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@I";
SELECT 1 AS "@refuse", 'La asistencia no puede registrarse' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
                    WHERE gp.Id = @I AND gp.Presencia IS NULL AND gp.CierreFecha IS NULL AND g.Anulado = 0);
UPDATE GuardiasPersonal SET Presencia = strftime('%Y-%m-%d %H:%M:00', getdate()), Desde = strftime('%Y-%m-%d %H:%M:00', getdate()), PresenciaUsuario = @UsuarioSesion
 WHERE Id = @I;
SELECT 0 AS Error, '' AS Mensaje;
