-- CNRT_Lista_PDF_Get(@xServicioId)
-- The newest stored regulator passenger list of the service, with its PDF.
SELECT ListaNro, ServicioId, PDF
  FROM CNRT_Listas
 WHERE ServicioId = @xServicioId AND PDF IS NOT NULL
 ORDER BY Alta DESC, ListaNro DESC
 LIMIT 1;
