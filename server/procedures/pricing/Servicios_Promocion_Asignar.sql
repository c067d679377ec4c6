-- Servicios_Promocion_Asignar(@Empresa, @Servicio, @Fecha, @Promocion, @Asignar, @Usuario)
-- Puts ("1") the active promotion number @Promocion on one dated service, in
-- place of the one it carried, or takes it away ("0") when the service carries
-- it. Answers a code and a message: 0 nothing to change, 1 put, 2 taken away,
-- 99 refused.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/Servicio_Codigo_Fecha.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Promociones Activas - Modificar' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT CAST(trim(coalesce(@Promocion, '')) AS INT) AS "@TarifarioId", trim(coalesce(@Asignar, '')) AS "@AsignarPromo";
SELECT TarifarioId AS "@Actual" FROM ServiciosTarifariosEspeciales WHERE ServicioId = @ServicioId;
SELECT 99 AS "@refuse", 'No tiene permiso para modificar promociones' AS "@message" WHERE NOT @TieneDerecho;
SELECT 99 AS "@refuse", 'No existe el servicio' AS "@message" WHERE @ServicioId IS NULL;
SELECT 99 AS "@refuse", 'La promoción no existe en la empresa' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM TarifariosEspeciales t JOIN Servicios s ON s.Empresa = t.Empresa
                    WHERE s.ServicioId = @ServicioId AND t.TarifarioId = @TarifarioId
                      AND printf('%d', t.TarifarioId) = trim(coalesce(@Promocion, '')));
SELECT 99 AS "@refuse", 'Marca de asignación inválida' AS "@message" WHERE @AsignarPromo NOT IN ('0', '1');
SELECT 99 AS "@refuse", 'No se puede modificar un servicio eliminado' AS "@message"
 WHERE (SELECT Estado FROM Servicios WHERE ServicioId = @ServicioId) = 'SE';
SELECT 0 AS "@refuse", 'Sin cambios' AS "@message"
 WHERE (@AsignarPromo = '1' AND @Actual IS @TarifarioId) OR (@AsignarPromo = '0' AND @Actual IS NOT @TarifarioId);
INSERT OR REPLACE INTO ServiciosTarifariosEspeciales (ServicioId, TarifarioId, Usuario, Fecha)
SELECT @ServicioId, @TarifarioId, @UsuarioSesion, getdate() WHERE @AsignarPromo = '1';
DELETE FROM ServiciosTarifariosEspeciales WHERE @AsignarPromo = '0' AND ServicioId = @ServicioId;
SELECT CASE @AsignarPromo WHEN '1' THEN 1 ELSE 2 END AS Error,
       CASE @AsignarPromo WHEN '1' THEN 'Promoción asignada' ELSE 'Promoción quitada' END AS Mensaje;
