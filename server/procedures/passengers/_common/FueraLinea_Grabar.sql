-- Saves an off-line service from the editors' arguments: creates @Copias
-- new services ("A") or modifies the one of @Fecha ("M", moved to
-- @NuevaFecha when it holds a date), with their record and, from the
-- session's FueraLineaItemsTmp, their priced items. Reads every argument of
-- the save; the amenities (@Bano ... @PapelHigienico) are NULL in the new
-- format and keep the stored ones. Sets @ServicioId, @Base and @Copias.
-- Answers Error, Mensaje, CodigoServicio and CodigosServicio.
@include passengers/_common/FueraLineaItemsTmp.sql;
@include passengers/_common/FueraLinea_Parametros.sql;
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Operacion, ''))) AS "@Op",
       CAST(coalesce(nullif(trim(CAST(@CantCopias AS TEXT)), ''), '1') AS INT) AS "@Copias";
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho",
       CASE WHEN @Op = 'A' THEN 'Servicios Fuera de Línea (Crear)' ELSE 'Servicios Fuera de Línea (Modificar)' END
           AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para ' || CASE WHEN @Op = 'A' THEN 'crear' ELSE 'modificar' END
           || ' servicios fuera de línea' AS "@message"
 WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'Operación no válida' AS "@message" WHERE @Op NOT IN ('A', 'M');
@include passengers/_common/FueraLinea_Clave.sql;
SELECT 3 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message"
 WHERE @Op = 'M' AND @ServicioId IS NULL;
SELECT 4 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no es un servicio fuera de línea' AS "@message"
 WHERE @Op = 'M' AND @Estado <> 'FL';
SELECT fecha(CASE WHEN @Op = 'M' AND trim(coalesce(@NuevaFecha, '')) <> '' THEN @NuevaFecha ELSE @Fecha END) AS "@Salida",
       fecha(@FechaIdaDestino) AS "@IdaLlegada", fecha(nullif(trim(coalesce(@FechaVueltaOrigen, '')), '')) AS "@VueltaSalida",
       fecha(nullif(trim(coalesce(@FechaVueltaDestino, '')), '')) AS "@Fin";
SELECT 5 AS "@refuse", 'Debe ingresar la fecha y hora de salida y de llegada' AS "@message"
 WHERE @Salida IS NULL OR @IdaLlegada IS NULL OR @Fin IS NULL;
SELECT 6 AS "@refuse", 'La fecha y hora de origen debe ser menor que la fecha y hora destino' AS "@message"
 WHERE @IdaLlegada <= @Salida OR @Fin < @IdaLlegada;
SELECT 7 AS "@refuse", 'La cantidad de copias debe estar entre 1 y ' || @MaxCopias AS "@message"
 WHERE @Op = 'A' AND (@Copias < 1 OR @Copias > @MaxCopias);
SELECT CAST(nullif(codigo(@PlanoMicro), '') AS INT) AS "@Distribucion";
SELECT 8 AS "@refuse", 'El plano de micro ' || coalesce(@PlanoMicro, '') || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @E AND Distribucion = @Distribucion);
SELECT 9 AS "@refuse", 'Ya existe el servicio ' || trim(@Servicio) || ' con salida el ' || strftime('%d/%m/%Y %H:%M', @Salida)
           AS "@message"
 WHERE @Op = 'M' AND EXISTS (SELECT 1 FROM Servicios WHERE Empresa = @E AND Servicio = trim(@Servicio) AND Fecha = @Salida
                                                       AND ServicioId <> @ServicioId);
SELECT coalesce(max(CAST(substr(Servicio, 2) AS INT)), 0) AS "@Base" FROM Servicios
 WHERE Empresa = @E AND Servicio GLOB 'F[0-9][0-9][0-9]';
SELECT 10 AS "@refuse", 'No quedan códigos libres para servicios fuera de línea' AS "@message"
 WHERE @Op = 'A' AND @Base + @Copias > 999;
-- Creation: the services, then their records.
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < @Copias)
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Calidad,
                       TipoServicio, Especial, FueraLineaOrigen, FueraLineaDestino, AltaFecha, AltaUsuario)
SELECT @E, printf('F%03d', @Base + k), @Salida, 'EV', nullif(codigo(@ServicioClase), ''), @Distribucion, 'FL', @Fin,
       nullif(codigo(@CabeceraTrafico), ''), nullif(codigo(@Linea), ''), nullif(codigo(@Calidad), ''), 'E',
       CASE WHEN trim(CAST(@Especial AS TEXT)) = '1' THEN 1 ELSE 0 END,
       trim(substr(trim(coalesce(@IdaOrigen, '')), instr(trim(coalesce(@IdaOrigen, '')) || ' ', ' '))),
       trim(substr(trim(coalesce(@IdaDestino, '')), instr(trim(coalesce(@IdaDestino, '')) || ' ', ' '))),
       getdate(), @UsuarioSesion
  FROM n WHERE @Op = 'A';
INSERT INTO ServiciosFueraLinea (ServicioId)
SELECT ServicioId FROM Servicios
 WHERE @Op = 'A' AND Empresa = @E AND Fecha = @Salida AND Servicio GLOB 'F[0-9][0-9][0-9]'
   AND CAST(substr(Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias;
INSERT INTO ServiciosFueraLineaFormatos (ServicioId, FormatoNuevo)
SELECT ServicioId, CASE WHEN @Bano IS NULL THEN '1' ELSE '0' END FROM Servicios
 WHERE @Op = 'A' AND Empresa = @E AND Fecha = @Salida AND Servicio GLOB 'F[0-9][0-9][0-9]'
   AND CAST(substr(Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias;
-- Modification of the service and its record (a stored service without one gets it).
UPDATE Servicios
   SET Fecha = @Salida, Clase = nullif(codigo(@ServicioClase), ''), Distribucion = @Distribucion, Llegada = @Fin,
       AgenciaTrafico = coalesce(nullif(codigo(@CabeceraTrafico), ''), AgenciaTrafico), Linea = nullif(codigo(@Linea), ''),
       Calidad = nullif(codigo(@Calidad), ''), Especial = CASE WHEN trim(CAST(@Especial AS TEXT)) = '1' THEN 1 ELSE 0 END,
       FueraLineaOrigen = trim(substr(trim(coalesce(@IdaOrigen, '')), instr(trim(coalesce(@IdaOrigen, '')) || ' ', ' '))),
       FueraLineaDestino = trim(substr(trim(coalesce(@IdaDestino, '')), instr(trim(coalesce(@IdaDestino, '')) || ' ', ' ')))
 WHERE @Op = 'M' AND ServicioId = @ServicioId;
INSERT OR IGNORE INTO ServiciosFueraLinea (ServicioId) SELECT @ServicioId WHERE @Op = 'M';
UPDATE ServiciosFueraLinea
   SET IdaOrigen = trim(coalesce(@IdaOrigen, '')), IdaDestino = trim(coalesce(@IdaDestino, '')),
       VueltaOrigen = trim(coalesce(@VueltaOrigen, '')), VueltaDestino = trim(coalesce(@VueltaDestino, '')),
       IdaLlegada = @IdaLlegada, VueltaSalida = @VueltaSalida,
       VueltaLlegada = CASE WHEN @VueltaSalida IS NULL THEN NULL ELSE @Fin END,
       Distancia = CAST(coalesce(nullif(trim(CAST(@Distancia AS TEXT)), ''), '0') AS REAL),
       Observaciones = coalesce(@Observaciones, ''), ServiciosenDestino = coalesce(@ServiciosenDestino, ''),
       RutasaTomarIda = coalesce(@RutasaTomarIda, ''), RutasaTomarVuelta = coalesce(@RutasaTomarVuelta, ''),
       GastosConductores = coalesce(@GastosConductores, ''), Peajes = coalesce(@Peajes, ''),
       Contratante = coalesce(@Contratante, ''), Contratante2 = coalesce(@Contratante2, ''),
       CabeceraTrafico = trim(coalesce(@CabeceraTrafico, '')),
       ValorKM = CAST(coalesce(nullif(trim(CAST(@ValorKM AS TEXT)), ''), '0') AS REAL),
       CodigoAutorizacion = trim(coalesce(@CodigoAutorizacion, '')),
       Bano = coalesce(@Bano, Bano), Radio = coalesce(@Radio, Radio), Cafe = coalesce(@Cafe, Cafe),
       Microfono = coalesce(@Microfono, Microfono), Jugo = coalesce(@Jugo, Jugo), Peliculas = coalesce(@Peliculas, Peliculas),
       LiquidosQuimicos = coalesce(@LiquidosQuimicos, LiquidosQuimicos),
       PapelHigienico = coalesce(@PapelHigienico, PapelHigienico),
       Modificacion = getdate(), Usuario = @UsuarioSesion
 WHERE ServicioId = @ServicioId
    OR (@Op = 'A' AND ServicioId IN (SELECT ServicioId FROM Servicios
                                      WHERE Empresa = @E AND Fecha = @Salida AND Servicio GLOB 'F[0-9][0-9][0-9]'
                                        AND CAST(substr(Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias));
-- The priced items: marked rows go, saved rows take their quantity, new rows come.
DELETE FROM ServiciosFueraLineaItems
 WHERE @Op = 'M' AND ServicioId = @ServicioId
   AND CAST(ServicioFLItemId AS TEXT) IN (SELECT ItemId FROM FueraLineaItemsTmp WHERE Eliminar = '1' AND ItemId <> '');
UPDATE ServiciosFueraLineaItems
   SET Cantidad = coalesce((SELECT CAST(t.Cantidad AS INT) FROM FueraLineaItemsTmp t
                             WHERE t.ItemId = CAST(ServiciosFueraLineaItems.ServicioFLItemId AS TEXT) AND t.Eliminar <> '1'),
                           Cantidad)
 WHERE @Op = 'M' AND ServicioId = @ServicioId;
INSERT INTO ServiciosFueraLineaItems (ServicioId, Item, CostoAdicional, PorKms, Kilometros, Importe, Cantidad)
SELECT s.ServicioId, c.Codigo, CASE WHEN t.CostoAdicional = '1' THEN '1' ELSE '0' END,
       CASE WHEN t.PorKms = '1' THEN '1' ELSE '0' END, CAST(coalesce(nullif(t.Kilometros, ''), '0') AS REAL),
       CAST(coalesce(nullif(t.Importe, ''), '0') AS REAL), CAST(coalesce(nullif(t.Cantidad, ''), '1') AS INT)
  FROM FueraLineaItemsTmp t
  JOIN ViajesEspecialesItems c ON CAST(c.Codigo AS TEXT) = t.Item
  JOIN Servicios s ON (@Op = 'M' AND s.ServicioId = @ServicioId)
                   OR (@Op = 'A' AND s.Empresa = @E AND s.Fecha = @Salida AND s.Servicio GLOB 'F[0-9][0-9][0-9]'
                       AND CAST(substr(s.Servicio, 2) AS INT) BETWEEN @Base + 1 AND @Base + @Copias)
 WHERE t.ItemId = '' AND t.Eliminar <> '1'
 ORDER BY s.ServicioId, t.Orden;
DELETE FROM FueraLineaItemsTmp;
SELECT 0 AS Error, '' AS Mensaje,
       CASE WHEN @Op = 'A' THEN printf('F%03d', @Base + 1) ELSE trim(@Servicio) END AS "CodigoServicio::varchar(4)",
       CASE WHEN @Op = 'A'
            THEN (WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < @Copias)
                  SELECT group_concat(printf('F%03d', @Base + k), ', ') FROM n)
            ELSE trim(@Servicio) END AS "CodigosServicio::varchar(200)";
