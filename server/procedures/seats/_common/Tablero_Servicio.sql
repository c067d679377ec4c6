-- The seven result sets of the seat board for the dated service of
-- @Empresa, @Servicio and @Fecha: its seat rows, its stops, its passengers,
-- the cells of its seat map with the service's classes, the boarding times
-- of its stops, the transfer's switches of its company (CambiaOrigen,
-- CambiaDestino, ParadosMaximo) and its seat map's key. A service that does
-- not exist is an error. Sets @ServicioId.
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaTablero", Distribucion AS "@DistribucionTablero",
       Recorrido AS "@RecorridoTablero", Fecha AS "@SalidaTablero"
  FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT @ServicioId AS "@ServicioButacas", @ServicioId AS "@ServicioClases";
@include seats/_common/Tablero_Butacas.sql;
@include seats/_common/Tablero_Paradas.sql;
SELECT p.Transaccion AS "Transaccion::int", p.Numero AS "Numero::int",
       printf('%03d', p.ParadaOrigen) AS "Origen::char(3)", printf('%03d', p.ParadaDestino) AS "Destino::char(3)",
       p.Butaca AS "Butaca::int", coalesce(strftime('%d/%m/%Y %H:%M', p.Embarque), '') AS "Embarque::varchar(16)",
       p.Tipo AS "Tipo::char(1)", printf('%03d', p.ParadaOrigenOriginal) AS "OrigenOriginal::char(3)",
       coalesce(strftime('%d/%m/%Y %H:%M', p.EmbarqueOriginal), '') AS "EmbOriginal::varchar(16)",
       printf('%03d', p.ParadaDestinoOriginal) AS "DestinoOriginal::char(3)", p.ButacaOriginal AS "ButacaOriginal::int",
       p.Seguro AS "Seguro::int", p.Item AS "Item::int"
  FROM ServiciosPasajeros p
  LEFT JOIN RecorridosParadas o ON o.Recorrido = @RecorridoTablero AND o.Parada = p.ParadaOrigen
 WHERE p.ServicioId = @ServicioId
 ORDER BY p.Butaca = 0, p.Butaca, o.Orden, p.Seguro, p.Tipo, p.Numero, p.Item;
@include seats/_common/Tablero_Celdas.sql;
@include seats/_common/Tablero_Embarques.sql;
SELECT coalesce((SELECT ValorInt FROM ParametrosGeneralesTrafico
                  WHERE Empresa = @EmpresaTablero AND Categoria = 'TRASPASO' AND Parametro = 'CAMBIAORI'), 0) = 1
           AS "CambiaOrigen::bit",
       coalesce((SELECT ValorInt FROM ParametrosGeneralesTrafico
                  WHERE Empresa = @EmpresaTablero AND Categoria = 'TRASPASO' AND Parametro = 'CAMBIADES'), 0) = 1
           AS "CambiaDestino::bit",
       coalesce((SELECT ValorInt FROM ParametrosGeneralesTrafico
                  WHERE Empresa = @EmpresaTablero AND Categoria = 'TRASPASO' AND Parametro = 'PARADOSMAX'), 0)
           AS "ParadosMaximo::int";
SELECT @EmpresaTablero AS "Empresa::char(3)", coalesce(@DistribucionTablero, 0) AS "Distribucion::int";
