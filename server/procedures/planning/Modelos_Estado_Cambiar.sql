-- Modelos_Estado_Cambiar(@Empresa, @Modelo, @Estado)
-- Activates a model for the simulation ('AC') or deactivates it ('IN'). An
-- annulled model, one whose validity has ended, and, where its company
-- requires pairs, one without a return cannot be activated.
SELECT upper(trim(coalesce(@Estado, ''))) AS "@Nuevo", trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT 1 AS "@refuse", 'Estado desconocido' AS "@message" WHERE @Nuevo NOT IN ('AC', 'IN');
SELECT 2 AS "@refuse", 'No existe el modelo ' || @Codigo || ' de la empresa ' || coalesce(@Empresa, '') AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo);
SELECT 3 AS "@refuse", 'No se puede activar un modelo anulado' AS "@message"
 WHERE @Nuevo = 'AC' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo AND Anulado = 1);
SELECT 4 AS "@refuse", 'La vigencia del modelo ' || @Codigo || ' ha finalizado' AS "@message"
 WHERE @Nuevo = 'AC' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @Empresa AND Modelo = @Codigo
                                 AND date(VigenciaHasta) < date(getdate()));
SELECT 5 AS "@refuse", 'La empresa ''' || @Empresa || ''' no permite la Activación de Modelos sin viculación Ida/Vuelta' AS "@message"
 WHERE @Nuevo = 'AC'
   AND EXISTS (SELECT 1 FROM Modelos m JOIN PlanificacionOpciones o ON o.Empresa = m.Empresa
                WHERE m.Empresa = @Empresa AND m.Modelo = @Codigo AND o.PermiteIdaSinVuelta = 0
                  AND trim(coalesce(m.Vuelta, '')) = '');
UPDATE Modelos SET Estado = @Nuevo, ModifFecha = getdate() WHERE Empresa = @Empresa AND Modelo = @Codigo;
SELECT 0 AS Error, '' AS Mensaje;
