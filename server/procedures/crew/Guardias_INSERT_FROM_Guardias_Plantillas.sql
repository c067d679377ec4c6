-- Guardias_INSERT_FROM_Guardias_Plantillas(@PlantillaId, @Descripcion, @Desde, @Hasta, @Usuario)
-- Creates a guard shift from a template for one period ('mm/dd/yyyy hh:nn').
-- Answers Error 0 with the new shift's id; Error 1 when it cannot be
-- created (unknown or voided template, no description, an end not after
-- the start); Error 2 when the office has a shift with the template's code
-- starting that day.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@P", trim(coalesce(@Descripcion, '')) AS "@Desc",
       fecha(@Desde) AS "@D", fecha(@Hasta) AS "@H";
SELECT 1 AS "@refuse", 'La plantilla no existe o está anulada' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Guardias_Plantillas WHERE PlantillaId = @P AND Anulado = 0);
SELECT 1 AS "@refuse", 'Datos de la guardia no válidos' AS "@message"
 WHERE @Desc = '' OR @D IS NULL OR @H IS NULL OR @H <= @D;
SELECT 2 AS "@refuse", 'Ya existe una guardia con ese código en el día' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Guardias g JOIN Guardias_Plantillas p ON p.PlantillaId = @P
                WHERE g.Empresa = p.Empresa AND g.AgenciaTrafico = p.AgenciaTrafico AND g.Codigo = p.Codigo
                  AND g.Anulado = 0 AND date(g.Desde) = date(@D));
SELECT coalesce(max(GuardiaId), 0) + 1 AS "@Nuevo" FROM Guardias;
INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta, AltaUsuario, AltaFecha, PlantillaId)
SELECT @Nuevo, Empresa, AgenciaTrafico, Codigo, @Desc, @D, @H, @UsuarioSesion, getdate(), PlantillaId
  FROM Guardias_Plantillas WHERE PlantillaId = @P;
SELECT 0 AS Error, '' AS Mensaje, @Nuevo AS "id::int";
