-- Login4(@Usuario, @Clave, @Agencia, @Version)
-- The session row (Error 0) or the reason of the refusal, then the table of
-- service kinds. The password arrives enciphered as it is stored.
SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Clave = @Clave) THEN 1
            WHEN EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Activo <> 'S') THEN 2
            WHEN trim(COALESCE(@Agencia, '')) = '' THEN 3
            ELSE 0 END AS "@error";
UPDATE Usuarios SET UltimoIngreso = getdate(), UltimaAgencia = @Agencia
 WHERE Usuario = @Usuario AND @error = 0;
SELECT @error AS Error,
       CASE @error WHEN 1 THEN 'Usuario o clave incorrectos'
                   WHEN 2 THEN 'El usuario está inhabilitado'
                   WHEN 3 THEN 'La estación de trabajo no tiene agencia'
                   ELSE '' END AS Mensaje,
       getdate() AS "Fecha::datetime",
       strftime('%H:%M:%S', getdate()) AS Hora,
       u.Legajo, u.Empresa, u.AutorizadoA, u.PaqueteTuristico,
       m.VersionActualizador, m.URLActualizador, m.VersionServidor, m.URLActModulo, m.VersionMinima
  FROM (SELECT 1) AS uno
  LEFT JOIN Usuarios u ON u.Usuario = @Usuario AND @error = 0
  LEFT JOIN Zolm_Modulos m ON m.Modulo = 2 AND @error = 0;
SELECT 1 AS "@return" WHERE @error <> 0;
SELECT Codigo, Descripcion, TipoHojaRuta, MuestraTransaccion, TopePasesTipo, TopePasesCantidad,
       TopeReservasTipo, TopeReservasCantidad, TipoReintegros, TipoPasajerosInt
  FROM ServiciosTipos ORDER BY Codigo;
