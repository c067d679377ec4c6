-- The checks of a rules save, before anything is written. Reads @Todas (1:
-- every company), @Codigo (the company otherwise) and @Tipo (the kind of
-- service); refuses when the company, the kind or the session's field rules
-- are not right.
@include passengers/_common/PasajerosParametrosCamposTmp.sql;
SELECT 1 AS "@refuse", 'La empresa ' || @Codigo || ' no existe' AS "@message"
 WHERE NOT @Todas AND NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @Codigo);
SELECT 2 AS "@refuse", 'El tipo de servicio debe ser una letra' AS "@message" WHERE length(@Tipo) <> 1;
SELECT 3 AS "@refuse", 'No hay campos para grabar' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PasajerosParametrosCamposTmp);
SELECT 4 AS "@refuse", 'El campo ' || t.ModeloId || ' no existe' AS "@message"
  FROM PasajerosParametrosCamposTmp t
 WHERE NOT EXISTS (SELECT 1 FROM PasajerosParametrosModelos m WHERE CAST(m.ModeloId AS TEXT) = t.ModeloId)
 LIMIT 1;
SELECT 5 AS "@refuse", 'El campo ' || m.Campo || ' está dos veces' AS "@message"
  FROM PasajerosParametrosCamposTmp t JOIN PasajerosParametrosModelos m ON CAST(m.ModeloId AS TEXT) = t.ModeloId
 WHERE EXISTS (SELECT 1 FROM PasajerosParametrosCamposTmp o WHERE o.Renglon < t.Renglon AND o.ModeloId = t.ModeloId)
 LIMIT 1;
SELECT 6 AS "@refuse", 'Obligatorio, Mayúsculas: el campo ' || m.Campo || ' lleva 0 o 1' AS "@message"
  FROM PasajerosParametrosCamposTmp t JOIN PasajerosParametrosModelos m ON CAST(m.ModeloId AS TEXT) = t.ModeloId
 WHERE t.ObligatorioVenta NOT IN ('0', '1') OR t.ObligatorioReserva NOT IN ('0', '1') OR t.Mayusculas NOT IN ('0', '1')
 LIMIT 1;
SELECT 7 AS "@refuse", 'El formato del campo ' || m.Campo || ' pasa de 20 caracteres' AS "@message"
  FROM PasajerosParametrosCamposTmp t JOIN PasajerosParametrosModelos m ON CAST(m.ModeloId AS TEXT) = t.ModeloId
 WHERE length(t.Formato) > 20
 LIMIT 1;
