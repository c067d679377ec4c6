-- Refuses concept type @T given from template @P (none: NULL) with values
-- @K per kilometre and @H per hour when the type is not an item of that
-- template, or when the values that apply differ from the template's and the session's
-- user may not change the templates' values. Sets nothing.
SELECT 'El Tipo de Concepto no es parte de la Plantilla de Conceptos' AS "@raiserror"
 WHERE @P IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items WHERE PlantillaId = @P AND ConceptoTipoID = @T);
SELECT 'No tiene permiso para cambiar los valores de una Plantilla de Conceptos' AS "@raiserror"
 WHERE @P IS NOT NULL
   AND EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items i JOIN Conceptos_Tipos t ON t.ConceptoTipoID = i.ConceptoTipoID
                WHERE i.PlantillaId = @P AND i.ConceptoTipoID = @T
                  AND ((t.PorKilometros = 1 AND abs(i.ValorKms - @K) > 0.005) OR (t.PorHoras = 1 AND abs(i.ValorHs - @H) > 0.005)))
   AND NOT EXISTS (
           SELECT 1 FROM SesionUsuario u
             JOIN Seguridad_PermisosPersonal p ON p.Empresa = u.Empresa AND p.Legajo = u.Legajo AND p.Modulo = 2
             JOIN Seguridad_Acciones a ON a.Accion = p.Accion
             JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
            WHERE s.Descripcion = 'Servicios en Venta' AND a.Descripcion = 'Plantillas de Conceptos');
