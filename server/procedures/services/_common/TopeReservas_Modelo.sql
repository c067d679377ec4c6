-- The model whose reservation cap is kept: @Codigo the company of @Empresa,
-- @ModeloTope the model @Modelo, and no @ServicioId.
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", trim(coalesce(@Modelo, '')) AS "@ModeloTope", NULL AS "@ServicioId";
