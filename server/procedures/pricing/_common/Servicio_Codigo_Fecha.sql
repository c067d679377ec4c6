-- @ServicioId: the service of company @Empresa (a combo text: its code counts),
-- code @Servicio and departure @Fecha (month first); NULL when there is none.
SELECT s.ServicioId AS "@ServicioId" FROM Servicios s
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(trim(coalesce(@Fecha, '')));
