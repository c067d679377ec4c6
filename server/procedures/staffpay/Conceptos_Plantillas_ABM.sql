-- Conceptos_Plantillas_ABM(@Operacion, @Id, @Empresa, @Descripcion, @Observaciones, @Usuario)
-- Saves a template's header, adding ('A') or modifying ('M') it. Answers
-- one row: Error 0 with the template's id and the audit revision that the
-- item calls of this save carry; Error 1 when it refused. Only a user
-- holding the right over the templates may write.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Plantillas de Conceptos' AS "@Derecho", 'modificar Plantillas de Conceptos' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(trim(coalesce(@Id, '')) AS INT) AS "@P",
       codigo(@Empresa) AS "@E", coalesce(@Descripcion, '') AS "@D", coalesce(@Observaciones, '') AS "@O",
       @UsuarioSesion AS "@U";
SELECT 1 AS "@refuse", 'No se puede grabar la plantilla' AS "@message"
 WHERE @Op NOT IN ('A', 'M') OR trim(@D) = '' OR NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E)
    OR (@Op = 'M' AND NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas WHERE Id = @P AND Empresa = @E AND Anulado = 0));
INSERT INTO Conceptos_Plantillas (Empresa, Descripcion, Observaciones, AltaUsuario, AltaFecha)
SELECT @E, @D, @O, @U, getdate() WHERE @Op = 'A';
SELECT CASE WHEN @Op = 'A' THEN last_insert_rowid() ELSE @P END AS "@P";
UPDATE Conceptos_Plantillas SET Descripcion = @D, Observaciones = @O, ModUsuario = @U, ModFecha = getdate()
 WHERE @Op = 'M' AND Id = @P;
SELECT lower(hex(randomblob(12))) AS "@Rev";
INSERT INTO Conceptos_Plantillas_Revisiones (Revision, PlantillaId, Usuario, Fecha) VALUES (@Rev, @P, @U, getdate());
SELECT 0 AS "Error::int", @P AS "id::int", @Rev AS "Audit_Revision::varchar(32)";
