-- Copies off-line service @ServicioFueraLineaId @Cantidad times to the
-- departure @Fecha ("yyyy-mm-dd hh:nn"), its arrivals moved by as much, with
-- its record and priced items, as services of format @Formato ("1" new,
-- "0" old). Error 1 when a service of the same trip already departs then.
-- Reads @ServicioFueraLineaId, @Fecha, @UsuarioSesion, @Cantidad and @Formato.
SELECT s.ServicioId AS "@Origen", s.Empresa AS "@E", s.Fecha AS "@SalidaOrigen", s.FueraLineaOrigen AS "@Desde",
       s.FueraLineaDestino AS "@Hasta"
  FROM Servicios s WHERE s.ServicioId = CAST(@ServicioFueraLineaId AS INT);
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Servicios Fuera de Línea (Copiar)' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 2 AS "@refuse", 'No posee permisos para copiar servicios fuera de línea' AS "@message" WHERE NOT @TieneDerecho;
SELECT 3 AS "@refuse", 'El servicio a copiar no existe' AS "@message" WHERE @Origen IS NULL;
SELECT fecha(@Fecha) AS "@Salida", CAST(coalesce(@Cantidad, 1) AS INT) AS "@Copias";
@include passengers/_common/FueraLinea_Parametros.sql;
SELECT 4 AS "@refuse", 'La cantidad de copias debe estar entre 1 y ' || @MaxCopias AS "@message"
 WHERE @Copias < 1 OR @Copias > @MaxCopias;
SELECT 1 AS "@refuse", 'El servicio ya existe' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Servicios WHERE Empresa = @E AND Fecha = @Salida AND Estado = 'FL'
                                         AND FueraLineaOrigen = @Desde AND FueraLineaDestino = @Hasta);
SELECT (julianday(@Salida) - julianday(@SalidaOrigen)) * 86400 AS "@Segundos";
SELECT coalesce(max(CAST(substr(Servicio, 2) AS INT)), 0) AS "@Base" FROM Servicios
 WHERE Empresa = @E AND Servicio GLOB 'F[0-9][0-9][0-9]';
SELECT 5 AS "@refuse", 'No quedan códigos libres para servicios fuera de línea' AS "@message" WHERE @Base + @Copias > 999;
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < @Copias)
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Calidad,
                       TipoServicio, Especial, ContratoRef, ContratoTipoServ, FueraLineaOrigen, FueraLineaDestino, AltaFecha,
                       AltaUsuario)
SELECT s.Empresa, printf('F%03d', @Base + k), @Salida, s.Tipo, s.Clase, s.Distribucion, 'FL',
       datetime(s.Llegada, printf('%+d seconds', CAST(@Segundos AS INT))), s.AgenciaTrafico, s.Linea, s.Calidad, s.TipoServicio,
       s.Especial, s.ContratoRef, s.ContratoTipoServ, s.FueraLineaOrigen, s.FueraLineaDestino, getdate(),
       @UsuarioSesion
  FROM Servicios s CROSS JOIN n WHERE s.ServicioId = @Origen;
INSERT INTO ServiciosFueraLinea (ServicioId, IdaOrigen, IdaDestino, VueltaOrigen, VueltaDestino, IdaLlegada, VueltaSalida,
                                 VueltaLlegada, Distancia, Observaciones, ServiciosenDestino, RutasaTomarIda, RutasaTomarVuelta,
                                 GastosConductores, Peajes, Contratante, Contratante2, CabeceraTrafico, ValorKM,
                                 CodigoAutorizacion, Bano, Radio, Cafe, Microfono, Jugo, Peliculas, LiquidosQuimicos,
                                 PapelHigienico, Modificacion, Usuario)
SELECT c.ServicioId, coalesce(f.IdaOrigen, ''), coalesce(f.IdaDestino, ''), coalesce(f.VueltaOrigen, ''),
       coalesce(f.VueltaDestino, ''),
       datetime(f.IdaLlegada, printf('%+d seconds', CAST(@Segundos AS INT))),
       datetime(f.VueltaSalida, printf('%+d seconds', CAST(@Segundos AS INT))),
       datetime(f.VueltaLlegada, printf('%+d seconds', CAST(@Segundos AS INT))),
       coalesce(f.Distancia, 0), coalesce(f.Observaciones, ''), coalesce(f.ServiciosenDestino, ''),
       coalesce(f.RutasaTomarIda, ''), coalesce(f.RutasaTomarVuelta, ''), coalesce(f.GastosConductores, ''),
       coalesce(f.Peajes, ''), coalesce(f.Contratante, ''), coalesce(f.Contratante2, ''), coalesce(f.CabeceraTrafico, ''),
       coalesce(f.ValorKM, 0), coalesce(f.CodigoAutorizacion, ''), coalesce(f.Bano, '0'), coalesce(f.Radio, '0'),
       coalesce(f.Cafe, '0'), coalesce(f.Microfono, '0'), coalesce(f.Jugo, '0'), coalesce(f.Peliculas, '0'),
       coalesce(f.LiquidosQuimicos, '0'), coalesce(f.PapelHigienico, '0'), getdate(), @UsuarioSesion
  FROM Servicios c LEFT JOIN ServiciosFueraLinea f ON f.ServicioId = @Origen
 WHERE c.Empresa = @E AND c.Fecha = @Salida AND c.Servicio GLOB 'F[0-9][0-9][0-9]'
   AND CAST(substr(c.Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias;
INSERT INTO ServiciosFueraLineaFormatos (ServicioId, FormatoNuevo)
SELECT c.ServicioId, @Formato FROM Servicios c
 WHERE c.Empresa = @E AND c.Fecha = @Salida AND c.Servicio GLOB 'F[0-9][0-9][0-9]'
   AND CAST(substr(c.Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias;
INSERT INTO ServiciosFueraLineaItems (ServicioId, Item, CostoAdicional, PorKms, Kilometros, Importe, Cantidad)
SELECT c.ServicioId, i.Item, i.CostoAdicional, i.PorKms, i.Kilometros, i.Importe, i.Cantidad
  FROM ServiciosFueraLineaItems i
  JOIN Servicios c ON c.Empresa = @E AND c.Fecha = @Salida AND c.Servicio GLOB 'F[0-9][0-9][0-9]'
                  AND CAST(substr(c.Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias
 WHERE i.ServicioId = @Origen
 ORDER BY c.ServicioId, i.ServicioFLItemId;
SELECT 0 AS Error, '' AS Mensaje,
       (WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < @Copias)
        SELECT group_concat(printf('F%03d', @Base + k), ', ') FROM n) AS "CodigosServicios::varchar(200)";
