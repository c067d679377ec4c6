-- Servicios_Paradas_Ocup_Grilla2(@Empresa, @Servicio, @Fecha, @Agencia = '')
-- A dated service's stops in journey order, with the time it leaves each
-- ("hh:nn") and, from "Suben" on, the seats sold at the agency given (a
-- combo text: the code before its first blank; empty: every agency) that
-- board there, that leave there, that ride on from there, and the seats
-- reserved from there. The departure comes month first, 'mm/dd/yyyy hh:nn'.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@Fecha) AS "@Salida",
       codigo(@Agencia) AS "@A";
SELECT ServicioId AS "@Id" FROM Servicios
 WHERE Empresa = @E AND Servicio = @S AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', @Salida);
SELECT h.Nombre AS "Parada::varchar(50)",
       strftime('%H:%M', h.Partida) AS "Hora::varchar(5)",
       (SELECT count(*) FROM ServiciosButacasTramos t
         WHERE t.ServicioId = @Id AND t.Estado = 'V' AND t.OrdenDesde = h.Orden
           AND (@A = '' OR EXISTS (SELECT 1 FROM ServiciosButacasTramosAgencias v WHERE v.ServicioId = t.ServicioId
                                   AND v.Butaca = t.Butaca AND v.OrdenDesde = t.OrdenDesde AND v.AgenciaVenta = @A))) AS "Suben::int",
       (SELECT count(*) FROM ServiciosButacasTramos t
         WHERE t.ServicioId = @Id AND t.Estado = 'V' AND t.OrdenHasta = h.Orden
           AND (@A = '' OR EXISTS (SELECT 1 FROM ServiciosButacasTramosAgencias v WHERE v.ServicioId = t.ServicioId
                                   AND v.Butaca = t.Butaca AND v.OrdenDesde = t.OrdenDesde AND v.AgenciaVenta = @A))) AS "Bajan::int",
       (SELECT count(*) FROM ServiciosButacasTramos t
         WHERE t.ServicioId = @Id AND t.Estado = 'V' AND t.OrdenDesde <= h.Orden AND t.OrdenHasta > h.Orden
           AND (@A = '' OR EXISTS (SELECT 1 FROM ServiciosButacasTramosAgencias v WHERE v.ServicioId = t.ServicioId
                                   AND v.Butaca = t.Butaca AND v.OrdenDesde = t.OrdenDesde AND v.AgenciaVenta = @A))) AS "A Bordo::int",
       (SELECT count(*) FROM ServiciosButacasTramos t
         WHERE t.ServicioId = @Id AND t.Estado = 'R' AND t.OrdenDesde = h.Orden
           AND (@A = '' OR EXISTS (SELECT 1 FROM ServiciosButacasTramosAgencias v WHERE v.ServicioId = t.ServicioId
                                   AND v.Butaca = t.Butaca AND v.OrdenDesde = t.OrdenDesde AND v.AgenciaVenta = @A))) AS "Reservas::int"
  FROM ServiciosParadasHorarios h
 WHERE h.ServicioId = @Id
 ORDER BY h.Orden;
