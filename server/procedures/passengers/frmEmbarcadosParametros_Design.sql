-- frmEmbarcadosParametros_Design(@Empresa)
-- The boarding-list configuration of a company: who saved it last and when
-- (AltaFecha, AltaUsuario; no row when the company has none), then its
-- columns in order (Columna, Visible, Opcional).
SELECT strftime('%d/%m/%Y %H:%M', AltaFecha) AS AltaFecha, AltaUsuario
  FROM EmbarcadosParametros WHERE Empresa = codigo(@Empresa);
SELECT Columna, CAST(Visible AS TEXT) AS Visible, CAST(Opcional AS TEXT) AS Opcional
  FROM EmbarcadosParametrosColumnas WHERE Empresa = codigo(@Empresa) ORDER BY Orden, Columna;
