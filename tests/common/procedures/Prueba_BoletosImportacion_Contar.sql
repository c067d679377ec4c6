-- Prueba_BoletosImportacion_Contar()
SELECT count(*) AS Cantidad, max(Valor37) AS Valor37 FROM BoletosImportacion;
