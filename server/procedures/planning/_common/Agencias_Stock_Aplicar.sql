-- The session's seat-stock rows of a model become its fixed seats (both
-- fixed-seat dialogs), recorded as the session's user's. Reads @Empresa,
-- @Servicio and @UsuarioSesion; answers the Error and Mensaje row.
@include planning/_common/AgenciasStockTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT Recorrido AS "@Recorrido", Distribucion AS "@Distribucion" FROM Modelos WHERE Empresa = @E AND Modelo = @M;
CREATE TEMP TABLE IF NOT EXISTS ButacasFijasNuevasTmp (Butaca TEXT PRIMARY KEY, Agencia TEXT, Tipo TEXT, Parada INT);
DELETE FROM ButacasFijasNuevasTmp;
INSERT INTO ButacasFijasNuevasTmp (Butaca, Agencia, Tipo, Parada)
SELECT t.Butaca, t.Agencia, t.TipoStock,
       CASE t.TipoStock WHEN 'P' THEN CAST(nullif(substr(t.ParadaDesde, 1, 3), '') AS INT)
                        WHEN 'A' THEN (SELECT a.Parada FROM Agencias a WHERE a.Agencia = t.Agencia) END
  FROM AgenciasStockTmp t
 WHERE t.Empresa = @E AND t.Modelo = @M AND t.Origen <> 'V'
   AND t.Orden = (SELECT min(o.Orden) FROM AgenciasStockTmp o
                   WHERE o.Empresa = t.Empresa AND o.Modelo = t.Modelo AND o.Origen <> 'V' AND o.Butaca = t.Butaca);
SELECT 1 AS "@refuse", 'No existe el modelo ' || @M AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M);
SELECT 2 AS "@refuse", 'La agencia ' || n.Agencia || ' no es de la empresa ' || @E AS "@message"
  FROM ButacasFijasNuevasTmp n
 WHERE NOT EXISTS (SELECT 1 FROM Agencias a WHERE a.Agencia = n.Agencia AND a.Empresa = @E)
 ORDER BY n.Agencia LIMIT 1;
SELECT 3 AS "@refuse", 'Tipo de stock desconocido para la butaca ' || n.Butaca AS "@message"
  FROM ButacasFijasNuevasTmp n WHERE n.Tipo NOT IN ('T', 'A', 'P') LIMIT 1;
SELECT 4 AS "@refuse", 'La butaca ' || n.Butaca || ' no existe en el plano del modelo' AS "@message"
  FROM ButacasFijasNuevasTmp n
 WHERE NOT EXISTS (SELECT 1 FROM DistribucionesButacas d
                    WHERE d.Empresa = @E AND d.Distribucion = @Distribucion AND d.Color <> 255
                      AND trim(d.Texto) = n.Butaca)
 ORDER BY CAST(n.Butaca AS INT) LIMIT 1;
SELECT 5 AS "@refuse", 'La butaca ' || n.Butaca || ' pertenece a la Pre-Vinculación del modelo' AS "@message"
  FROM ButacasFijasNuevasTmp n
  JOIN ModelosButacasFijas f ON f.Empresa = @E AND f.Modelo = @M AND f.Butaca = n.Butaca AND f.Origen = 'V'
 ORDER BY CAST(n.Butaca AS INT) LIMIT 1;
SELECT 6 AS "@refuse",
       CASE n.Tipo WHEN 'A' THEN 'La parada asociada a la agencia ' || n.Agencia || ' no pertenece al recorrido del modelo'
                   ELSE 'La parada de la butaca ' || n.Butaca || ' no pertenece al recorrido del modelo' END AS "@message"
  FROM ButacasFijasNuevasTmp n
 WHERE n.Tipo IN ('A', 'P')
   AND NOT EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido AND rp.Parada = n.Parada)
 ORDER BY CAST(n.Butaca AS INT) LIMIT 1;
DELETE FROM ModelosButacasFijas WHERE Empresa = @E AND Modelo = @M AND Origen <> 'V';
INSERT INTO ModelosButacasFijas (Empresa, Modelo, Butaca, Agencia, Tipo, ParadaDesde, Origen, AltaFecha, AltaUsuario)
SELECT @E, @M, n.Butaca, n.Agencia, n.Tipo, CASE WHEN n.Tipo = 'T' THEN NULL ELSE n.Parada END, '', getdate(),
       @UsuarioSesion
  FROM ButacasFijasNuevasTmp n;
DELETE FROM AgenciasStockTmp WHERE Empresa = @E AND Modelo = @M AND Origen <> 'V';
SELECT 0 AS Error, '' AS Mensaje;
