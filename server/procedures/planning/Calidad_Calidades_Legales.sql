-- Calidad_Calidades_Legales(@Calidad, @Empresa)
-- The legal quality (service category) a company's quality is declared
-- under; the quality comes as a combo text (its code before the first blank).
SELECT codigo(@Calidad) AS "@Codigo";
SELECT l.Codigo, l.Descripcion
  FROM CalidadesServicios q
  JOIN CalidadesLegales l ON l.Descripcion = q.CalidadLegal
 WHERE q.Empresa = trim(coalesce(@Empresa, '')) AND upper(q.Calidad) = upper(@Codigo);
