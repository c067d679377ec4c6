-- Servicios_Stock_Consulta3(@Empresa, @Servicio, @Fecha, @Origen = '', @Destino = '', @Agencia = '')
-- The seats of a service held in stock for agencies, as the stock window
-- lists them (marked seats and the counts held per agency), each with the
-- stops of the section it is held for.
SELECT ServicioId AS "@Id", Recorrido AS "@Recorrido" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT 'S' AS "CB_Sel::varchar(1)",
       (SELECT printf('%d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido AND rp.Orden = b.OrdenDesde) AS "Origen::varchar(3)",
       (SELECT printf('%d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido
           AND rp.Orden = coalesce(b.OrdenHasta, (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @Recorrido))) AS "Destino::varchar(3)",
       printf('%d', b.Butaca) AS "Asiento::varchar(4)", b.Agencia AS "Agencia::varchar(6)", '' AS "Comentario::varchar(60)",
       b.Tipo AS "TipoStock::varchar(1)", coalesce(strftime('%d/%m/%Y %H:%M', b.Alta), '') AS "Alta::varchar(16)",
       b.Usuario AS "Usuario::varchar(20)"
  FROM ServiciosStockButacas b
 WHERE b.ServicioId = @Id AND b.Historico = 0
   AND (trim(coalesce(@Agencia, '')) = '' OR b.Agencia = trim(@Agencia))
 ORDER BY b.Butaca;
