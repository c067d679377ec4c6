-- Refuses concept type @T given from template @P (none: NULL) with values
-- @K per kilometre and @H per hour when the type is not an item of that
-- template, or when the values that apply differ from the template's and the
-- session's user (@UsuarioSesion) may not change the templates' values.
SELECT 'El Tipo de Concepto no es parte de la Plantilla de Conceptos' AS "@raiserror"
 WHERE @P IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items WHERE PlantillaId = @P AND ConceptoTipoID = @T);
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Plantillas de Conceptos' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para cambiar los valores de una Plantilla de Conceptos' AS "@raiserror"
 WHERE @P IS NOT NULL AND NOT @TieneDerecho
   AND EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items i JOIN Conceptos_Tipos t ON t.ConceptoTipoID = i.ConceptoTipoID
                WHERE i.PlantillaId = @P AND i.ConceptoTipoID = @T
                  AND ((t.PorKilometros = 1 AND abs(i.ValorKms - @K) > 0.005) OR (t.PorHoras = 1 AND abs(i.ValorHs - @H) > 0.005)));
