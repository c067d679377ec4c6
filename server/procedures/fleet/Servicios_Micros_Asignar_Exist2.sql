-- Servicios_Micros_Asignar_Exist2(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis)
-- The services a bus (company combo text and chassis) already has while a
-- service runs, from its departure to its arrival; the service it is linked
-- to shares the coach and does not count.
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId", Fecha AS "@Salida", coalesce(Llegada, Fecha) AS "@Llegada", VinculadoId AS "@VinculadoId"
  FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT Interno AS "@Interno" FROM Internos WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT p.Empresa AS "Emp::char(3)",
       p.Servicio AS "Servicio::char(4)",
       strftime('%d/%m/%Y %H:%M', p.Fecha) AS "Salida::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', p.Llegada), '') AS "Llegada::varchar(16)",
       CASE WHEN p.Recorrido IS NULL THEN p.FueraLineaOrigen || ' - ' || p.FueraLineaDestino
            ELSE coalesce(r.Descripcion, '') END AS "Recorrido::varchar(110)",
       p.Estado AS "Estado::char(2)"
  FROM Servicios p
  LEFT JOIN Recorridos r ON r.Recorrido = p.Recorrido
 WHERE @ServicioId IS NOT NULL AND p.EmpresaInterno = @EmpresaBus AND p.Interno = @Interno
   AND p.Estado <> 'SE' AND p.ServicioId <> @ServicioId AND p.ServicioId IS NOT @VinculadoId
   AND p.Fecha < @Llegada AND coalesce(p.Llegada, p.Fecha) > @Salida
 ORDER BY p.Fecha, p.Empresa, p.Servicio;
