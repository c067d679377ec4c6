-- ImpresionRutinas_Imagenes_PorEmpresa_Get(@Empresa, @RutinaImpresionId)
SELECT Nombre, Imagen
  FROM ImpresionRutinasImagenes
 WHERE Empresa = @Empresa AND RutinaImpresionId = @RutinaImpresionId
 ORDER BY Orden;
