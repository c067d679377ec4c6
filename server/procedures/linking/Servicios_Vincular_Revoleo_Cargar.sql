-- Servicios_Vincular_Revoleo_Cargar(@Empresa, @Servicio, @Fecha)
-- The items of a dated service that executing its pre-link moves onto the
-- shared coach: every sold (Tipo B) or reserved (R) stretch of a seat, with
-- its number, the stops it boards and leaves at (codes), the boarding time
-- (day first) and the seat; the seat and stops it goes to are the ones it
-- has.
SELECT ServicioId AS "@Id", Recorrido AS "@Recorrido", Fecha AS "@Salida" FROM Servicios
 WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
WITH Items AS (
    SELECT t.rowid AS Numero, t.Butaca, t.Estado,
           (SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido AND rp.Orden = t.OrdenDesde) AS Origen,
           (SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido AND rp.Orden = t.OrdenHasta) AS Destino,
           datetime(@Salida, '+' || coalesce((SELECT h.MinutosSalida FROM RecorridosHorarios h
                                               WHERE h.Recorrido = @Recorrido AND h.Orden = t.OrdenDesde), 0) || ' minutes') AS Embarque
      FROM ServiciosButacasTramos t WHERE t.ServicioId = @Id
)
SELECT Numero AS "Transaccion::int", Numero AS "Numero::int", coalesce(Origen, '') AS "Origen::char(3)",
       coalesce(Destino, '') AS "Destino::char(3)", Butaca AS "Butaca::int", strftime('%d/%m/%Y %H:%M', Embarque) AS "Embarque::varchar(16)",
       CASE WHEN Estado = 'V' THEN 'B' ELSE 'R' END AS "Tipo::char(1)",
       coalesce(Origen, '') AS "OrigenOriginal::char(3)", strftime('%d/%m/%Y %H:%M', Embarque) AS "EmbOriginal::varchar(16)",
       coalesce(Destino, '') AS "DestinoOriginal::char(3)", Butaca AS "ButacaOriginal::int",
       0 AS "Seguro::int", 1 AS "Item::int"
  FROM Items
 ORDER BY Butaca, Numero;
