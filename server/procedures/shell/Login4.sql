-- Login4(@Usuario, @Clave, @Agencia, @Version)
-- The refusal, or the session row (Error 0) and then the table of service
-- kinds. The password arrives enciphered as it is stored. Every attempt
-- ends the connection's earlier login: a refused one leaves no user.
@include shell/_common/SesionUsuario.sql;
DELETE FROM SesionUsuario;
SELECT 1 AS "@refuse", 'Usuario o clave incorrectos' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Clave = @Clave);
SELECT 2 AS "@refuse", 'El usuario está inhabilitado' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Activo <> 'S');
SELECT 3 AS "@refuse", 'La estación de trabajo no tiene agencia' AS "@message"
 WHERE trim(COALESCE(@Agencia, '')) = '';
UPDATE Usuarios SET UltimoIngreso = getdate(), UltimaAgencia = @Agencia WHERE Usuario = @Usuario;
-- The session's user, for the procedures that check its rights themselves.
INSERT INTO SesionUsuario (Usuario, Legajo, Empresa) SELECT Usuario, Legajo, Empresa FROM Usuarios WHERE Usuario = @Usuario;
SELECT 0 AS Error, '' AS Mensaje,
       getdate() AS "Fecha::datetime",
       strftime('%H:%M:%S', getdate()) AS Hora,
       u.Legajo, u.Empresa, u.AutorizadoA, u.PaqueteTuristico,
       m.VersionActualizador, m.URLActualizador, m.VersionServidor, m.URLActModulo, m.VersionMinima
  FROM (SELECT 1) AS uno
  LEFT JOIN Usuarios u ON u.Usuario = @Usuario
  LEFT JOIN Zolm_Modulos m ON m.Modulo = 2;
SELECT Codigo, Descripcion, TipoHojaRuta, MuestraTransaccion, TopePasesTipo, TopePasesCantidad,
       TopeReservasTipo, TopeReservasCantidad, TipoReintegros, TipoPasajerosInt
  FROM ServiciosTipos ORDER BY Codigo;
