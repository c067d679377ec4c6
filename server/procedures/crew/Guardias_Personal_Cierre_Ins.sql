-- Guardias_Personal_Cierre_Ins(@Id, @FechaSalida, @Usuario, @Nota)
-- Closes an open guard shift: for the service the person was assigned to
-- (@Nota names it; closed now, with the service's departure), or with no
-- service (@Nota '(NINGUNO)') at the given closing date-time, which may not
-- precede the attendance.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@I", fecha(@FechaSalida) AS "@F",
       CASE WHEN trim(coalesce(@Nota, '')) = '(NINGUNO)' THEN 1 ELSE 0 END AS "@SinServicio";
SELECT 1 AS "@refuse", 'La guardia no existe o ya está cerrada' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM GuardiasPersonal WHERE Id = @I AND CierreFecha IS NULL);
SELECT 1 AS "@refuse", 'La fecha de cierre no puede ser menor a la fecha de asistencia' AS "@message"
 WHERE @SinServicio = 1
   AND (@F IS NULL OR EXISTS (SELECT 1 FROM GuardiasPersonal WHERE Id = @I AND Presencia IS NOT NULL AND @F < Presencia));
UPDATE GuardiasPersonal SET CierreFecha = CASE WHEN @SinServicio = 1 THEN @F ELSE getdate() END,
       CierreSalida = CASE WHEN @SinServicio = 1 THEN NULL ELSE @F END, CierreUsuario = @UsuarioSesion,
       CierreNota = coalesce(@Nota, '')
 WHERE Id = @I;
SELECT 0 AS Error, '' AS Mensaje;
