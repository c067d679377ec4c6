-- The audit trail of changes: one row per insert, update or delete of an
-- audited table (Auditorias) and one row per field it changed
-- (AuditoriasItems, old and new value as text). The change-audit viewer
-- reads it through AuditoriasCambios and the history procedures.
--
-- Auditing a table takes three triggers in the schema file that creates the
-- table, written as those below: Tabla is the table's name, Clave its key
-- fields trimmed and joined by '|' (the history procedure of the table builds
-- the same text from its arguments), Operacion 'Alta', 'Modificación' or
-- 'Baja', and one item per field (every field set on 'Alta' and 'Baja', the
-- fields that differ on 'Modificación').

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

-- Empresas

CREATE TRIGGER Empresas_Auditoria_Alta AFTER INSERT ON Empresas
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Empresas', trim(NEW.Empresa), 'Alta', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Empresa', NULL, NEW.Empresa WHERE NEW.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Nombre', NULL, NEW.Nombre WHERE NEW.Nombre IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'RazonSocial', NULL, NEW.RazonSocial WHERE NEW.RazonSocial IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Cuit', NULL, NEW.Cuit WHERE NEW.Cuit IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Activa', NULL, NEW.Activa WHERE NEW.Activa IS NOT NULL;
END;

CREATE TRIGGER Empresas_Auditoria_Modificacion AFTER UPDATE ON Empresas
WHEN OLD.Empresa IS NOT NEW.Empresa
  OR OLD.Nombre IS NOT NEW.Nombre
  OR OLD.RazonSocial IS NOT NEW.RazonSocial
  OR OLD.Cuit IS NOT NEW.Cuit
  OR OLD.Activa IS NOT NEW.Activa
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Empresas', trim(NEW.Empresa), 'Modificación', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Empresa', OLD.Empresa, NEW.Empresa WHERE OLD.Empresa IS NOT NEW.Empresa
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Nombre', OLD.Nombre, NEW.Nombre WHERE OLD.Nombre IS NOT NEW.Nombre
    UNION ALL
    SELECT last_insert_rowid(), 3, 'RazonSocial', OLD.RazonSocial, NEW.RazonSocial WHERE OLD.RazonSocial IS NOT NEW.RazonSocial
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Cuit', OLD.Cuit, NEW.Cuit WHERE OLD.Cuit IS NOT NEW.Cuit
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Activa', OLD.Activa, NEW.Activa WHERE OLD.Activa IS NOT NEW.Activa;
END;

CREATE TRIGGER Empresas_Auditoria_Baja AFTER DELETE ON Empresas
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Empresas', trim(OLD.Empresa), 'Baja', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Empresa', OLD.Empresa, NULL WHERE OLD.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Nombre', OLD.Nombre, NULL WHERE OLD.Nombre IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'RazonSocial', OLD.RazonSocial, NULL WHERE OLD.RazonSocial IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Cuit', OLD.Cuit, NULL WHERE OLD.Cuit IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Activa', OLD.Activa, NULL WHERE OLD.Activa IS NOT NULL;
END;

-- Agencias

CREATE TRIGGER Agencias_Auditoria_Alta AFTER INSERT ON Agencias
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Agencias', trim(NEW.Agencia), 'Alta', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Agencia', NULL, NEW.Agencia WHERE NEW.Agencia IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Nombre', NULL, NEW.Nombre WHERE NEW.Nombre IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Empresa', NULL, NEW.Empresa WHERE NEW.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Parada', NULL, NEW.Parada WHERE NEW.Parada IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'EsTrafico', NULL, NEW.EsTrafico WHERE NEW.EsTrafico IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'EsCabecera', NULL, NEW.EsCabecera WHERE NEW.EsCabecera IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'AgenciaCabecera', NULL, NEW.AgenciaCabecera WHERE NEW.AgenciaCabecera IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 8, 'Activa', NULL, NEW.Activa WHERE NEW.Activa IS NOT NULL;
END;

CREATE TRIGGER Agencias_Auditoria_Modificacion AFTER UPDATE ON Agencias
WHEN OLD.Agencia IS NOT NEW.Agencia
  OR OLD.Nombre IS NOT NEW.Nombre
  OR OLD.Empresa IS NOT NEW.Empresa
  OR OLD.Parada IS NOT NEW.Parada
  OR OLD.EsTrafico IS NOT NEW.EsTrafico
  OR OLD.EsCabecera IS NOT NEW.EsCabecera
  OR OLD.AgenciaCabecera IS NOT NEW.AgenciaCabecera
  OR OLD.Activa IS NOT NEW.Activa
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Agencias', trim(NEW.Agencia), 'Modificación', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Agencia', OLD.Agencia, NEW.Agencia WHERE OLD.Agencia IS NOT NEW.Agencia
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Nombre', OLD.Nombre, NEW.Nombre WHERE OLD.Nombre IS NOT NEW.Nombre
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Empresa', OLD.Empresa, NEW.Empresa WHERE OLD.Empresa IS NOT NEW.Empresa
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Parada', OLD.Parada, NEW.Parada WHERE OLD.Parada IS NOT NEW.Parada
    UNION ALL
    SELECT last_insert_rowid(), 5, 'EsTrafico', OLD.EsTrafico, NEW.EsTrafico WHERE OLD.EsTrafico IS NOT NEW.EsTrafico
    UNION ALL
    SELECT last_insert_rowid(), 6, 'EsCabecera', OLD.EsCabecera, NEW.EsCabecera WHERE OLD.EsCabecera IS NOT NEW.EsCabecera
    UNION ALL
    SELECT last_insert_rowid(), 7, 'AgenciaCabecera', OLD.AgenciaCabecera, NEW.AgenciaCabecera WHERE OLD.AgenciaCabecera IS NOT NEW.AgenciaCabecera
    UNION ALL
    SELECT last_insert_rowid(), 8, 'Activa', OLD.Activa, NEW.Activa WHERE OLD.Activa IS NOT NEW.Activa;
END;

CREATE TRIGGER Agencias_Auditoria_Baja AFTER DELETE ON Agencias
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Agencias', trim(OLD.Agencia), 'Baja', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Agencia', OLD.Agencia, NULL WHERE OLD.Agencia IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Nombre', OLD.Nombre, NULL WHERE OLD.Nombre IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Empresa', OLD.Empresa, NULL WHERE OLD.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Parada', OLD.Parada, NULL WHERE OLD.Parada IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'EsTrafico', OLD.EsTrafico, NULL WHERE OLD.EsTrafico IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'EsCabecera', OLD.EsCabecera, NULL WHERE OLD.EsCabecera IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'AgenciaCabecera', OLD.AgenciaCabecera, NULL WHERE OLD.AgenciaCabecera IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 8, 'Activa', OLD.Activa, NULL WHERE OLD.Activa IS NOT NULL;
END;

-- Paradas

CREATE TRIGGER Paradas_Auditoria_Alta AFTER INSERT ON Paradas
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Paradas', trim(NEW.Parada), 'Alta', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Parada', NULL, NEW.Parada WHERE NEW.Parada IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Descripcion', NULL, NEW.Descripcion WHERE NEW.Descripcion IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Abreviatura', NULL, NEW.Abreviatura WHERE NEW.Abreviatura IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Localidad', NULL, NEW.Localidad WHERE NEW.Localidad IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Provincia', NULL, NEW.Provincia WHERE NEW.Provincia IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Pais', NULL, NEW.Pais WHERE NEW.Pais IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Activa', NULL, NEW.Activa WHERE NEW.Activa IS NOT NULL;
END;

CREATE TRIGGER Paradas_Auditoria_Modificacion AFTER UPDATE ON Paradas
WHEN OLD.Parada IS NOT NEW.Parada
  OR OLD.Descripcion IS NOT NEW.Descripcion
  OR OLD.Abreviatura IS NOT NEW.Abreviatura
  OR OLD.Localidad IS NOT NEW.Localidad
  OR OLD.Provincia IS NOT NEW.Provincia
  OR OLD.Pais IS NOT NEW.Pais
  OR OLD.Activa IS NOT NEW.Activa
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Paradas', trim(NEW.Parada), 'Modificación', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Parada', OLD.Parada, NEW.Parada WHERE OLD.Parada IS NOT NEW.Parada
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Descripcion', OLD.Descripcion, NEW.Descripcion WHERE OLD.Descripcion IS NOT NEW.Descripcion
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Abreviatura', OLD.Abreviatura, NEW.Abreviatura WHERE OLD.Abreviatura IS NOT NEW.Abreviatura
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Localidad', OLD.Localidad, NEW.Localidad WHERE OLD.Localidad IS NOT NEW.Localidad
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Provincia', OLD.Provincia, NEW.Provincia WHERE OLD.Provincia IS NOT NEW.Provincia
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Pais', OLD.Pais, NEW.Pais WHERE OLD.Pais IS NOT NEW.Pais
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Activa', OLD.Activa, NEW.Activa WHERE OLD.Activa IS NOT NEW.Activa;
END;

CREATE TRIGGER Paradas_Auditoria_Baja AFTER DELETE ON Paradas
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Paradas', trim(OLD.Parada), 'Baja', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Parada', OLD.Parada, NULL WHERE OLD.Parada IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Descripcion', OLD.Descripcion, NULL WHERE OLD.Descripcion IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Abreviatura', OLD.Abreviatura, NULL WHERE OLD.Abreviatura IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Localidad', OLD.Localidad, NULL WHERE OLD.Localidad IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Provincia', OLD.Provincia, NULL WHERE OLD.Provincia IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Pais', OLD.Pais, NULL WHERE OLD.Pais IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Activa', OLD.Activa, NULL WHERE OLD.Activa IS NOT NULL;
END;

-- Internos

CREATE TRIGGER Internos_Auditoria_Alta AFTER INSERT ON Internos
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Internos', trim(NEW.Empresa) || '|' || trim(NEW.Interno), 'Alta', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Empresa', NULL, NEW.Empresa WHERE NEW.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Interno', NULL, NEW.Interno WHERE NEW.Interno IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Chasis', NULL, NEW.Chasis WHERE NEW.Chasis IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Patente', NULL, NEW.Patente WHERE NEW.Patente IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Marca', NULL, NEW.Marca WHERE NEW.Marca IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Modelo', NULL, NEW.Modelo WHERE NEW.Modelo IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Anio', NULL, NEW.Anio WHERE NEW.Anio IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 8, 'Pisos', NULL, NEW.Pisos WHERE NEW.Pisos IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 9, 'Asientos', NULL, NEW.Asientos WHERE NEW.Asientos IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 10, 'Estado', NULL, NEW.Estado WHERE NEW.Estado IS NOT NULL;
END;

CREATE TRIGGER Internos_Auditoria_Modificacion AFTER UPDATE ON Internos
WHEN OLD.Empresa IS NOT NEW.Empresa
  OR OLD.Interno IS NOT NEW.Interno
  OR OLD.Chasis IS NOT NEW.Chasis
  OR OLD.Patente IS NOT NEW.Patente
  OR OLD.Marca IS NOT NEW.Marca
  OR OLD.Modelo IS NOT NEW.Modelo
  OR OLD.Anio IS NOT NEW.Anio
  OR OLD.Pisos IS NOT NEW.Pisos
  OR OLD.Asientos IS NOT NEW.Asientos
  OR OLD.Estado IS NOT NEW.Estado
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Internos', trim(NEW.Empresa) || '|' || trim(NEW.Interno), 'Modificación', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Empresa', OLD.Empresa, NEW.Empresa WHERE OLD.Empresa IS NOT NEW.Empresa
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Interno', OLD.Interno, NEW.Interno WHERE OLD.Interno IS NOT NEW.Interno
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Chasis', OLD.Chasis, NEW.Chasis WHERE OLD.Chasis IS NOT NEW.Chasis
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Patente', OLD.Patente, NEW.Patente WHERE OLD.Patente IS NOT NEW.Patente
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Marca', OLD.Marca, NEW.Marca WHERE OLD.Marca IS NOT NEW.Marca
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Modelo', OLD.Modelo, NEW.Modelo WHERE OLD.Modelo IS NOT NEW.Modelo
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Anio', OLD.Anio, NEW.Anio WHERE OLD.Anio IS NOT NEW.Anio
    UNION ALL
    SELECT last_insert_rowid(), 8, 'Pisos', OLD.Pisos, NEW.Pisos WHERE OLD.Pisos IS NOT NEW.Pisos
    UNION ALL
    SELECT last_insert_rowid(), 9, 'Asientos', OLD.Asientos, NEW.Asientos WHERE OLD.Asientos IS NOT NEW.Asientos
    UNION ALL
    SELECT last_insert_rowid(), 10, 'Estado', OLD.Estado, NEW.Estado WHERE OLD.Estado IS NOT NEW.Estado;
END;

CREATE TRIGGER Internos_Auditoria_Baja AFTER DELETE ON Internos
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Internos', trim(OLD.Empresa) || '|' || trim(OLD.Interno), 'Baja', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Empresa', OLD.Empresa, NULL WHERE OLD.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Interno', OLD.Interno, NULL WHERE OLD.Interno IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Chasis', OLD.Chasis, NULL WHERE OLD.Chasis IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Patente', OLD.Patente, NULL WHERE OLD.Patente IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Marca', OLD.Marca, NULL WHERE OLD.Marca IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Modelo', OLD.Modelo, NULL WHERE OLD.Modelo IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Anio', OLD.Anio, NULL WHERE OLD.Anio IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 8, 'Pisos', OLD.Pisos, NULL WHERE OLD.Pisos IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 9, 'Asientos', OLD.Asientos, NULL WHERE OLD.Asientos IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 10, 'Estado', OLD.Estado, NULL WHERE OLD.Estado IS NOT NULL;
END;

-- Personal

CREATE TRIGGER Personal_Auditoria_Alta AFTER INSERT ON Personal
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Personal', trim(NEW.Legajo), 'Alta', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Legajo', NULL, NEW.Legajo WHERE NEW.Legajo IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Empresa', NULL, NEW.Empresa WHERE NEW.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Apellido', NULL, NEW.Apellido WHERE NEW.Apellido IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Nombres', NULL, NEW.Nombres WHERE NEW.Nombres IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Documento', NULL, NEW.Documento WHERE NEW.Documento IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Funcion', NULL, NEW.Funcion WHERE NEW.Funcion IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Agencia', NULL, NEW.Agencia WHERE NEW.Agencia IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 8, 'FechaIngreso', NULL, NEW.FechaIngreso WHERE NEW.FechaIngreso IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 9, 'Activo', NULL, NEW.Activo WHERE NEW.Activo IS NOT NULL;
END;

CREATE TRIGGER Personal_Auditoria_Modificacion AFTER UPDATE ON Personal
WHEN OLD.Legajo IS NOT NEW.Legajo
  OR OLD.Empresa IS NOT NEW.Empresa
  OR OLD.Apellido IS NOT NEW.Apellido
  OR OLD.Nombres IS NOT NEW.Nombres
  OR OLD.Documento IS NOT NEW.Documento
  OR OLD.Funcion IS NOT NEW.Funcion
  OR OLD.Agencia IS NOT NEW.Agencia
  OR OLD.FechaIngreso IS NOT NEW.FechaIngreso
  OR OLD.Activo IS NOT NEW.Activo
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Personal', trim(NEW.Legajo), 'Modificación', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Legajo', OLD.Legajo, NEW.Legajo WHERE OLD.Legajo IS NOT NEW.Legajo
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Empresa', OLD.Empresa, NEW.Empresa WHERE OLD.Empresa IS NOT NEW.Empresa
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Apellido', OLD.Apellido, NEW.Apellido WHERE OLD.Apellido IS NOT NEW.Apellido
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Nombres', OLD.Nombres, NEW.Nombres WHERE OLD.Nombres IS NOT NEW.Nombres
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Documento', OLD.Documento, NEW.Documento WHERE OLD.Documento IS NOT NEW.Documento
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Funcion', OLD.Funcion, NEW.Funcion WHERE OLD.Funcion IS NOT NEW.Funcion
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Agencia', OLD.Agencia, NEW.Agencia WHERE OLD.Agencia IS NOT NEW.Agencia
    UNION ALL
    SELECT last_insert_rowid(), 8, 'FechaIngreso', OLD.FechaIngreso, NEW.FechaIngreso WHERE OLD.FechaIngreso IS NOT NEW.FechaIngreso
    UNION ALL
    SELECT last_insert_rowid(), 9, 'Activo', OLD.Activo, NEW.Activo WHERE OLD.Activo IS NOT NEW.Activo;
END;

CREATE TRIGGER Personal_Auditoria_Baja AFTER DELETE ON Personal
BEGIN
    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)
    VALUES ('Personal', trim(OLD.Legajo), 'Baja', datetime('now', 'localtime'));
    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)
    SELECT last_insert_rowid(), 1, 'Legajo', OLD.Legajo, NULL WHERE OLD.Legajo IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 2, 'Empresa', OLD.Empresa, NULL WHERE OLD.Empresa IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 3, 'Apellido', OLD.Apellido, NULL WHERE OLD.Apellido IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 4, 'Nombres', OLD.Nombres, NULL WHERE OLD.Nombres IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 5, 'Documento', OLD.Documento, NULL WHERE OLD.Documento IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 6, 'Funcion', OLD.Funcion, NULL WHERE OLD.Funcion IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 7, 'Agencia', OLD.Agencia, NULL WHERE OLD.Agencia IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 8, 'FechaIngreso', OLD.FechaIngreso, NULL WHERE OLD.FechaIngreso IS NOT NULL
    UNION ALL
    SELECT last_insert_rowid(), 9, 'Activo', OLD.Activo, NULL WHERE OLD.Activo IS NOT NULL;
END;
