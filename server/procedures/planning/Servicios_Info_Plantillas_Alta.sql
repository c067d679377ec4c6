-- Servicios_Info_Plantillas_Alta(@Empresa, @Codigo, @Descripcion, @Comentario, @Usuario, @Operacion)
-- Saves a characteristic template of a company with the characteristics of
-- the session's temporary rows: a new one ('A': the code must be free) or a
-- modified one ('M': it must exist and not be cancelled).
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/InfoPlantillaCaractTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C", upper(trim(coalesce(@Operacion, ''))) AS "@Op";
SELECT 1 AS "@refuse", 'Operación desconocida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'Debe ingresar un código válido' AS "@message" WHERE @C = '' OR instr(@C, '''') > 0;
SELECT 3 AS "@refuse", 'El código de plantilla no puede tener más de tres caracteres' AS "@message" WHERE length(@C) > 3;
SELECT 4 AS "@refuse", 'Debe ingresar una descripción' AS "@message" WHERE trim(coalesce(@Descripcion, '')) = '';
SELECT 5 AS "@refuse", 'Ya existe la plantilla ' || @C || ' en la empresa ' || @E AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Servicios_InfoPlantillas WHERE Empresa = @E AND Codigo = @C);
SELECT 6 AS "@refuse", 'No existe la plantilla ' || @C AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Servicios_InfoPlantillas WHERE Empresa = @E AND Codigo = @C);
SELECT 7 AS "@refuse", 'No puede modificar una Planilla anulada' AS "@message"
 WHERE @Op = 'M' AND EXISTS (SELECT 1 FROM Servicios_InfoPlantillasDatos WHERE Empresa = @E AND Codigo = @C AND Anulado = 1);
SELECT 8 AS "@refuse", 'No existe la característica ' || min(t.Caracteristica) AS "@message"
  FROM InfoPlantillaCaractTmp t
 WHERE t.Empresa = @E AND t.Codigo = @C
   AND NOT EXISTS (SELECT 1 FROM Servicios_InfoCaracteristicas c WHERE CAST(c.Codigo AS TEXT) = t.Caracteristica)
HAVING count(*) > 0;
SELECT 9 AS "@refuse", 'No existe la empresa ' || @E AS "@message" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
INSERT INTO Servicios_InfoPlantillas (Empresa, Codigo, Descripcion)
SELECT @E, @C, '' WHERE NOT EXISTS (SELECT 1 FROM Servicios_InfoPlantillas WHERE Empresa = @E AND Codigo = @C);
UPDATE Servicios_InfoPlantillas SET Descripcion = substr(trim(@Descripcion), 1, 40) WHERE Empresa = @E AND Codigo = @C;
INSERT OR IGNORE INTO Servicios_InfoPlantillasDatos (Empresa, Codigo, AltaUsuario, AltaFecha)
VALUES (@E, @C, @UsuarioSesion, getdate());
UPDATE Servicios_InfoPlantillasDatos SET Comentario = substr(coalesce(@Comentario, ''), 1, 300) WHERE Empresa = @E AND Codigo = @C;
DELETE FROM Servicios_InfoPlantillasCaract WHERE Empresa = @E AND Codigo = @C;
INSERT OR IGNORE INTO Servicios_InfoPlantillasCaract (Empresa, Codigo, Caracteristica)
SELECT @E, @C, CAST(Caracteristica AS INT) FROM InfoPlantillaCaractTmp WHERE Empresa = @E AND Codigo = @C;
DELETE FROM InfoPlantillaCaractTmp;
SELECT 0 AS Error, '' AS Mensaje;
