-- Refuses an item call of template @P whose revision @Rev was not handed out
-- by a header save of that template in the last hour. Sets nothing.
SELECT 'La revisión de la plantilla no es válida: vuelva a grabarla' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas_Revisiones r
                    WHERE r.Revision = @Rev AND r.PlantillaId = @P AND r.Fecha >= datetime(getdate(), '-1 hour'));
