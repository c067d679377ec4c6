-- Embarcados_Parametros_Alta(@Empresa, @Usuario)
-- Makes the session's batch of columns the boarding-list configuration of
-- company @Empresa. Answers one row, by position: an error number (0 done)
-- and its message.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/EmbarcadosParametrosTmp.sql;
SELECT 1 AS "@refuse", 'La empresa ' || codigo(@Empresa) || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = codigo(@Empresa));
SELECT 2 AS "@refuse", 'No hay columnas para grabar' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM EmbarcadosParametrosTmp);
SELECT 3 AS "@refuse", 'La columna ' || t.Columna || ' no es una columna de embarcados' AS "@message"
  FROM EmbarcadosParametrosTmp t
 WHERE t.Columna NOT IN ('LB', 'BE', 'Abono', 'Cup', 'Empresa', 'Agencia', 'Origen', 'Destino', 'But', 'Calidad',
                         'Importe', 'FechaVenta', 'FechaServicio', 'Servicio')
 LIMIT 1;
SELECT 4 AS "@refuse", 'La columna ' || t.Columna || ' está dos veces' AS "@message"
  FROM EmbarcadosParametrosTmp t
 WHERE EXISTS (SELECT 1 FROM EmbarcadosParametrosTmp o WHERE o.Renglon < t.Renglon AND o.Columna = t.Columna)
 LIMIT 1;
SELECT 5 AS "@refuse", 'Las columnas que no son opcionales deben ser visibles' AS "@message"
 WHERE EXISTS (SELECT 1 FROM EmbarcadosParametrosTmp WHERE Opcional = 0 AND Visible = 0);
DELETE FROM EmbarcadosParametrosColumnas WHERE Empresa = codigo(@Empresa);
INSERT OR REPLACE INTO EmbarcadosParametros (Empresa, AltaFecha, AltaUsuario)
VALUES (codigo(@Empresa), getdate(), @UsuarioSesion);
INSERT INTO EmbarcadosParametrosColumnas (Empresa, Columna, Orden, Visible, Opcional)
SELECT codigo(@Empresa), Columna, Orden, Visible, Opcional FROM EmbarcadosParametrosTmp ORDER BY Renglon;
DELETE FROM EmbarcadosParametrosTmp;
SELECT 0 AS Error, '' AS Mensaje;
