-- Pasajeros_Parametros_Alta3(@Empresa, @TipoServicio, @Usuario)
-- As Pasajeros_Parametros_Alta, and the session's batch of sale columns
-- becomes the company's sale columns for that kind of service. Answers
-- Error (0 saved) and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/PasajerosParametrosVentasColumnasTmp.sql;
SELECT 0 AS "@Todas", codigo(@Empresa) AS "@Codigo", upper(trim(coalesce(@TipoServicio, ''))) AS "@Tipo",
       @UsuarioSesion AS "@AltaUsuario";
@include passengers/_common/PasajerosParametros_Controles.sql;
SELECT 11 AS "@refuse", 'La columna de venta ' || t.ModeloId || ' no es un campo' AS "@message"
  FROM PasajerosParametrosVentasColumnasTmp t
 WHERE NOT EXISTS (SELECT 1 FROM PasajerosParametrosModelos m WHERE CAST(m.ModeloId AS TEXT) = t.ModeloId)
 LIMIT 1;
SELECT 12 AS "@refuse", 'La columna de venta ' || m.Campo || ' está dos veces' AS "@message"
  FROM PasajerosParametrosVentasColumnasTmp t JOIN PasajerosParametrosModelos m ON CAST(m.ModeloId AS TEXT) = t.ModeloId
 WHERE EXISTS (SELECT 1 FROM PasajerosParametrosVentasColumnasTmp o WHERE o.Renglon < t.Renglon AND o.ModeloId = t.ModeloId)
 LIMIT 1;
SELECT 13 AS "@refuse", 'La columna de venta ' || m.Campo || ' lleva 0 o 1 y un orden numérico' AS "@message"
  FROM PasajerosParametrosVentasColumnasTmp t JOIN PasajerosParametrosModelos m ON CAST(m.ModeloId AS TEXT) = t.ModeloId
 WHERE t.Visible NOT IN ('0', '1') OR t.Orden = '' OR t.Orden GLOB '*[^0-9]*'
 LIMIT 1;
@include passengers/_common/PasajerosParametros_Escribir.sql;
DELETE FROM PasajerosParametrosVentasColumnas WHERE Empresa = @Codigo AND TipoServicio = @Tipo;
INSERT INTO PasajerosParametrosVentasColumnas (Empresa, TipoServicio, ModeloId, Visible, Orden)
SELECT @Codigo, @Tipo, CAST(ModeloId AS INT), Visible, CAST(Orden AS INT) FROM PasajerosParametrosVentasColumnasTmp ORDER BY Renglon;
SELECT 0 AS Error, '' AS Mensaje;
