-- GetCabecerasDeTrafico(@Empresa = NULL, @SoloActivas = 1)
-- The traffic heads (agency code and name) of a company, or of every company
-- when @Empresa is empty or NULL; with @SoloActivas 1 only the active ones.
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo";
SELECT c.Agencia, a.Nombre
  FROM Agencias_CabecerasTrafico c
  JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE (@Codigo = '' OR c.Empresa = @Codigo)
   AND (coalesce(@SoloActivas, 1) <> 1 OR c.Activa = 'S')
 ORDER BY c.Agencia;
