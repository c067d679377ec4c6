-- Finds the off-line service of @Empresa (a code or a combo text), @Servicio
-- and @Fecha (its departure, to the minute): sets @ServicioId (NULL when
-- there is none) and @Estado.
SELECT ServicioId AS "@ServicioId", Estado AS "@Estado" FROM Servicios
 WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, ''))
   AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
 LIMIT 1;
