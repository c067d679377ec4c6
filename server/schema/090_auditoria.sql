-- The audit trail of changes: one row per insert, update or delete of an
-- audited table (Auditorias) and one row per field it changed
-- (AuditoriasItems, old and new value as text). The change-audit viewer
-- reads it through AuditoriasCambios and the history procedures.
--
-- Auditing a table is one line in Auditoria.txt (the table and its key
-- fields): its triggers and its history procedure are made from that list.

CREATE TABLE Auditorias (
    AuditId        INTEGER      PRIMARY KEY,
    Tabla          VARCHAR(60)  NOT NULL,
    Clave          VARCHAR(100) NOT NULL,
    Operacion      VARCHAR(15)  NOT NULL,
    Fecha          DATETIME     NOT NULL
);
CREATE INDEX Auditorias_Registro ON Auditorias (Tabla, Clave);

-- Without rowid, so that inserting items leaves last_insert_rowid() on the
-- audit row the trigger has just written.
CREATE TABLE AuditoriasItems (
    AuditId        INT          NOT NULL REFERENCES Auditorias(AuditId),
    Orden          INT          NOT NULL,
    Campo          VARCHAR(60)  NOT NULL,
    ValorAnterior  VARCHAR(255),
    ValorNuevo     VARCHAR(255),
    PRIMARY KEY (AuditId, Orden)
) WITHOUT ROWID;

-- The change list as the viewer shows it, newest first in the procedures.
CREATE VIEW AuditoriasCambios AS
SELECT a.AuditId AS Id, a.Tabla, a.Clave,
       strftime('%d/%m/%Y %H:%M:%S', a.Fecha) AS Fecha,
       a.Operacion AS "Operación",
       (SELECT count(*) FROM AuditoriasItems i WHERE i.AuditId = a.AuditId) AS "Campos"
  FROM Auditorias a;
