-- The service of a boarding: company @Empresa (a combo text: its code
-- counts), code @Servicio and departure @Fecha. Sets @ServicioId (NULL when
-- there is none), @EmpresaServicio, @Recorrido, @Plano, @CalidadServicio,
-- @SalidaServicio, @EmbarqueServicio and the codes of its first and last
-- stops, @OrigenServicio and @DestinoServicio (texts).
SELECT s.ServicioId AS "@ServicioId", s.Empresa AS "@EmpresaServicio", s.Recorrido AS "@Recorrido",
       s.Distribucion AS "@Plano", s.Calidad AS "@CalidadServicio", s.Fecha AS "@SalidaServicio",
       s.Embarque AS "@EmbarqueServicio"
  FROM Servicios s
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@Fecha);
SELECT (SELECT CAST(rp.Parada AS TEXT) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido
         ORDER BY rp.Orden LIMIT 1) AS "@OrigenServicio",
       (SELECT CAST(rp.Parada AS TEXT) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido
         ORDER BY rp.Orden DESC LIMIT 1) AS "@DestinoServicio";
