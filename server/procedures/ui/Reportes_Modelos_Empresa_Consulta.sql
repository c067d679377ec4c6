-- Reportes_Modelos_Empresa_Consulta(@Empresa, @ReporteID, @SistemaOperativoID, @TipoImpresoraID, @Version = NULL)
SELECT ModeloID, Reporte, Descripcion
  FROM ReportesModelos
 WHERE Empresa = @Empresa AND ReporteID = @ReporteID
   AND SistemaOperativoID IN (0, @SistemaOperativoID)
   AND TipoImpresoraID IN (0, @TipoImpresoraID)
 ORDER BY SistemaOperativoID DESC, TipoImpresoraID DESC;
