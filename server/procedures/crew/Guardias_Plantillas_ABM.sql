-- Guardias_Plantillas_ABM(@Operacion, @PlantillaId, @Empresa, @OficinaDeTrafico, @Codigo, @Descripcion, @HoraDesde, @HoraHasta, @Usuario)
-- Adds (A) or modifies (M) a guard-shift template. Answers Error 0 with the
-- template's id and the audit revision its drivers are saved under; Error 1
-- when it cannot be saved; Error 2 when the office has a template with
-- that code.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@P",
       trim(coalesce(@Codigo, '')) AS "@C", trim(coalesce(@Descripcion, '')) AS "@Desc",
       trim(coalesce(@HoraDesde, '')) AS "@HD", trim(coalesce(@HoraHasta, '')) AS "@HH";
SELECT 1 AS "@refuse", 'Operación no válida' AS "@message" WHERE @Op NOT IN ('A', 'M');
@include crew/_common/Guardias_Oficina.sql;
SELECT 1 AS "@refuse", 'Falta el código o la descripción' AS "@message" WHERE @C = '' OR @Desc = '';
SELECT 1 AS "@refuse", 'Hora no válida' AS "@message"
 WHERE time(@HD) IS NULL OR time(@HH) IS NULL OR length(@HD) <> 5 OR length(@HH) <> 5;
SELECT 1 AS "@refuse", 'La plantilla no existe o está anulada' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Guardias_Plantillas WHERE PlantillaId = @P AND Anulado = 0);
SELECT 2 AS "@refuse", 'Ya existe una Plantilla con ese Código.' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Guardias_Plantillas
                WHERE Empresa = @E AND AgenciaTrafico = @O AND Codigo = @C AND (@Op = 'A' OR PlantillaId <> @P));
SELECT CASE @Op WHEN 'A' THEN (SELECT coalesce(max(PlantillaId), 0) + 1 FROM Guardias_Plantillas) ELSE @P END AS "@Nuevo";
INSERT INTO Guardias_Plantillas (PlantillaId, Empresa, AgenciaTrafico, Codigo, Descripcion, HoraDesde, HoraHasta,
                                 AltaUsuario, AltaFecha)
SELECT @Nuevo, @E, @O, @C, @Desc, @HD, @HH, @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE Guardias_Plantillas SET Descripcion = @Desc, HoraDesde = @HD, HoraHasta = @HH
 WHERE @Op = 'M' AND PlantillaId = @P
   AND (Descripcion <> @Desc OR HoraDesde <> @HD OR HoraHasta <> @HH);
SELECT 0 AS Error, '' AS Mensaje, @Nuevo AS "id::int",
       CAST(coalesce((SELECT max(AuditId) FROM Auditorias WHERE Tabla = 'Guardias_Plantillas' AND Clave = CAST(@Nuevo AS TEXT)), 0)
            AS TEXT) AS "Audit_Revision::varchar(20)";
