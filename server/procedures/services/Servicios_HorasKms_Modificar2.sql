-- Servicios_HorasKms_Modificar2(@Empresa, @Servicio, @Fecha, @Horas, @Kms, @Usuario)
-- Sets the agreed hours and kilometres of a dated service; each change goes
-- to the service's history. A service that is not there (another user gave
-- it up meanwhile) is refused by name.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S",
       round(CAST(coalesce(nullif(replace(trim(@Horas), ',', ''), ''), '0') AS REAL), 2) AS "@H",
       round(CAST(coalesce(nullif(replace(trim(@Kms), ',', ''), ''), '0') AS REAL), 2) AS "@K",
       @UsuarioSesion AS "@U";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = fecha(@Fecha) AND Estado <> 'SE')
       AS "@Id";
SELECT 'El servicio ' || @S || ' del ' || coalesce(strftime('%d/%m/%Y %H:%M', fecha(@Fecha)), trim(coalesce(@Fecha, '')))
       || ' no existe o fue dado de baja' AS "@raiserror" WHERE @Id IS NULL;
SELECT 'Las horas y los kilómetros pactados no pueden ser negativos' AS "@raiserror" WHERE @H < 0 OR @K < 0;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT @Id, getdate(), 'HP', 'Horas pactadas: ' || printf('%.2f', HorasPactadas) || ' -> ' || printf('%.2f', @H), @U
  FROM Servicios WHERE ServicioId = @Id AND HorasPactadas <> @H;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT @Id, getdate(), 'KP', 'Kms pactados: ' || printf('%.2f', KmsPactados) || ' -> ' || printf('%.2f', @K), @U
  FROM Servicios WHERE ServicioId = @Id AND KmsPactados <> @K;
UPDATE Servicios SET HorasPactadas = @H, KmsPactados = @K WHERE ServicioId = @Id;
