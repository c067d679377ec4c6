-- Reads @N: the models of the @N-th document of ReportesConfigTmp, one
-- result set, empty past the last document.
SELECT printf('%d', m.Indice) AS Indice, printf('%d', m.ReporteID) AS IDReporte,
       printf('%d', m.SistemaOperativoID) AS IDSistemaOperativo, printf('%d', m.TipoImpresoraID) AS IDTipoImpresora,
       m.Texto
  FROM ReportesConfigModelosTmp m
  JOIN ReportesConfigTmp r ON r.ReporteID = m.ReporteID
 WHERE r.Fila = @N
 ORDER BY m.Indice;
