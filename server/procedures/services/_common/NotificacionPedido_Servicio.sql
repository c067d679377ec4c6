-- Reads @Empresa, @Servicio and @Fecha (the departure as the board's grid
-- holds it, day first, or a client date); sets @Salida and @Id, the
-- service, and refuses a service that does not exist.
@include services/_common/Salida_Tablero.sql;
SELECT ServicioId AS "@Id" FROM Servicios
 WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, ''))
   AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', @Salida);
SELECT 'No existe el servicio ' || trim(coalesce(@Servicio, '')) AS "@raiserror" WHERE @Id IS NULL;
