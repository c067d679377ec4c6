-- Servicios_ModificarHorasKmPactados2(@ServicioId, @Horas, @Kms, @Usuario)
-- Sets the agreed hours and kilometres of a service by its number; each
-- change goes to the service's history. Only a user holding the right to
-- change agreed hours may.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Modificar HorasPactadas' AS "@Derecho", 'modificar las horas pactadas' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT CAST(trim(coalesce(@ServicioId, '')) AS INT) AS "@Id",
       round(CAST(coalesce(nullif(replace(trim(@Horas), ',', ''), ''), '0') AS REAL), 2) AS "@H",
       round(CAST(coalesce(nullif(replace(trim(@Kms), ',', ''), ''), '0') AS REAL), 2) AS "@K",
       @UsuarioSesion AS "@U";
SELECT 'No existe el servicio' AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @Id AND Estado <> 'SE');
SELECT 'Las horas y los kilómetros pactados no pueden ser negativos' AS "@raiserror" WHERE @H < 0 OR @K < 0;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT @Id, getdate(), 'HP', 'Horas pactadas: ' || printf('%.2f', HorasPactadas) || ' -> ' || printf('%.2f', @H), @U
  FROM Servicios WHERE ServicioId = @Id AND HorasPactadas <> @H;
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT @Id, getdate(), 'KP', 'Kms pactados: ' || printf('%.2f', KmsPactados) || ' -> ' || printf('%.2f', @K), @U
  FROM Servicios WHERE ServicioId = @Id AND KmsPactados <> @K;
UPDATE Servicios SET HorasPactadas = @H, KmsPactados = @K WHERE ServicioId = @Id;
