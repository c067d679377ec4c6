-- Guardias_AsistenciaDiferida_Ins(@Id, @Fecha, @Usuario)
-- Registers a given date-time ('mm/dd/yyyy hh:nn') as the attendance of a
-- driver's entry in a shift. Refuses (1) an entry already present or
-- closed, of a voided shift, or a date-time after the shift's end; (2) a
-- date-time later than now.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@I", fecha(@Fecha) AS "@F";
SELECT 1 AS "@refuse", 'La asistencia no puede registrarse' AS "@message"
 WHERE @F IS NULL
    OR NOT EXISTS (SELECT 1 FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
                    WHERE gp.Id = @I AND gp.Presencia IS NULL AND gp.CierreFecha IS NULL AND g.Anulado = 0 AND g.Hasta >= @F);
SELECT 2 AS "@refuse", 'La fecha de asistencia es posterior a la fecha y hora actual' AS "@message" WHERE @F > getdate();
UPDATE GuardiasPersonal SET Presencia = @F, Desde = @F, PresenciaUsuario = @UsuarioSesion WHERE Id = @I;
SELECT 0 AS Error, '' AS Mensaje;
