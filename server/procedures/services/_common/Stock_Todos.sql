-- The seat stock of service @Servicio of company @Empresa leaving at @Fecha
-- (as the board's grid holds it, day first; or a client date) for every
-- agency, grouped by agency; the released stock too when @Historicos is '1'.
@include services/_common/Salida_Tablero.sql;
SELECT ServicioId AS "@Id", Recorrido AS "@Recorrido" FROM Servicios
 WHERE Empresa = substr(trim(@Empresa), 1, 3) AND Servicio = trim(@Servicio) AND Fecha = @Salida;
SELECT b.Agencia AS "Agencia::char(6)", coalesce(a.Nombre, '') AS "Nombre::varchar(50)",
       b.Butaca AS "Asiento::int",
       (SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido AND rp.Orden = b.OrdenDesde) AS "Desde::char(3)",
       (SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido
           AND rp.Orden = coalesce(b.OrdenHasta, (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @Recorrido))) AS "Hasta::char(3)",
       b.Tipo AS "Tipo::char(1)", b.Usuario AS "Usuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', b.Baja), '') AS "Liberado::varchar(16)"
  FROM ServiciosStockButacas b LEFT JOIN Agencias a ON a.Agencia = b.Agencia
 WHERE b.ServicioId = @Id AND (b.Historico = 0 OR trim(coalesce(@Historicos, '0')) = '1')
 ORDER BY b.Agencia, b.Historico, b.Butaca;
