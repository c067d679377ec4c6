-- Guardias_ABM(@Operacion, @GuardiaId, @Empresa, @OficinaDeTrafico, @Codigo, @Descripcion, @Desde, @Hasta, @Usuario)
-- Adds (A) or modifies (M) a guard shift ('mm/dd/yyyy hh:nn' period). A
-- modification moves the period of the drivers not yet present or closed.
-- Answers Error 0 with the shift's id and the audit revision its drivers
-- are saved under; Error 1 when it cannot be saved; Error 2 when the
-- office has another shift with that code starting that day.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(trim(coalesce(@GuardiaId, '')) AS INT) AS "@G",
       trim(coalesce(@Codigo, '')) AS "@C", trim(coalesce(@Descripcion, '')) AS "@Desc",
       fecha(@Desde) AS "@D", fecha(@Hasta) AS "@H";
SELECT 1 AS "@refuse", 'Operación no válida' AS "@message" WHERE @Op NOT IN ('A', 'M');
@include crew/_common/Guardias_Oficina.sql;
SELECT 1 AS "@refuse", 'Datos de la guardia no válidos' AS "@message"
 WHERE @C = '' OR @Desc = '' OR @D IS NULL OR @H IS NULL OR @H <= @D;
SELECT 1 AS "@refuse", 'La guardia no existe o está anulada' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Guardias WHERE GuardiaId = @G AND Anulado = 0);
SELECT 2 AS "@refuse", 'Ya existe una guardia con ese Código.' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Guardias
                WHERE Empresa = @E AND AgenciaTrafico = @O AND Codigo = @C AND Anulado = 0 AND date(Desde) = date(@D)
                  AND (@Op = 'A' OR GuardiaId <> @G));
SELECT CASE @Op WHEN 'A' THEN (SELECT coalesce(max(GuardiaId), 0) + 1 FROM Guardias) ELSE @G END AS "@Nuevo";
INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta, AltaUsuario, AltaFecha)
SELECT @Nuevo, @E, @O, @C, @Desc, @D, @H, @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE Guardias SET Descripcion = @Desc, Desde = @D, Hasta = @H
 WHERE @Op = 'M' AND GuardiaId = @G AND (Descripcion <> @Desc OR Desde <> @D OR Hasta <> @H);
UPDATE GuardiasPersonal SET Desde = @D WHERE @Op = 'M' AND GuardiaId = @G AND Presencia IS NULL AND CierreFecha IS NULL;
UPDATE GuardiasPersonal SET Hasta = @H WHERE @Op = 'M' AND GuardiaId = @G AND CierreFecha IS NULL;
SELECT 0 AS Error, '' AS Mensaje, @Nuevo AS "id::int",
       CAST(coalesce((SELECT max(AuditId) FROM Auditorias WHERE Tabla = 'Guardias' AND Clave = CAST(@Nuevo AS TEXT)), 0)
            AS TEXT) AS "Audit_Revision::varchar(20)";
