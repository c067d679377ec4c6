-- Users, their rights, the conditions of use, the post-login alerts, the
-- module versions announced at login and the installation's branding texts.

-- Passwords are stored enciphered exactly as the client sends them.
CREATE TABLE Usuarios (
    Usuario          VARCHAR(20)  PRIMARY KEY,
    Clave            VARCHAR(200) NOT NULL,
    Legajo           INT          NOT NULL,
    Empresa          CHAR(3)      NOT NULL,
    Nombre           VARCHAR(60)  NOT NULL,
    AutorizadoA      VARCHAR(50)  NOT NULL DEFAULT '',
    PaqueteTuristico BIT          NOT NULL DEFAULT 0,
    Activo           CHAR(1)      NOT NULL DEFAULT 'S',
    FechaCambioClave DATETIME     NOT NULL,
    UltimoIngreso    DATETIME,
    UltimaAgencia    CHAR(6)
);

-- Password age limits (one row).
CREATE TABLE Zolm_ParametrosClave (
    DiasCambio       INT          NOT NULL,
    DiasAntes        INT          NOT NULL
);

-- Permission subsystems per module, actions, the pairs a module knows and the
-- pairs each staff member holds.
CREATE TABLE Seguridad_SubSistemas (
    Modulo           INT          NOT NULL,
    SubSistema       INT          NOT NULL,
    Descripcion      VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Modulo, SubSistema)
);

CREATE TABLE Seguridad_Acciones (
    Accion           INT          PRIMARY KEY,
    Descripcion      VARCHAR(50)  NOT NULL
);

CREATE TABLE Seguridad_Permisos (
    Modulo           INT          NOT NULL,
    SubSistema       INT          NOT NULL,
    Accion           INT          NOT NULL REFERENCES Seguridad_Acciones(Accion),
    PRIMARY KEY (Modulo, SubSistema, Accion)
);

CREATE TABLE Seguridad_PermisosPersonal (
    Empresa          CHAR(3)      NOT NULL,
    Legajo           INT          NOT NULL,
    Modulo           INT          NOT NULL,
    SubSistema       INT          NOT NULL,
    Accion           INT          NOT NULL,
    PRIMARY KEY (Empresa, Legajo, Modulo, SubSistema, Accion)
);

-- Conditions of use per module letter, and who accepted which.
CREATE TABLE Zolm_Condiciones (
    CondicionId      INT          PRIMARY KEY,
    Modulo           CHAR(1)      NOT NULL,
    DocumentoHTML    VARCHAR(100) NOT NULL,
    Vigente          CHAR(1)      NOT NULL DEFAULT 'S'
);

CREATE TABLE Zolm_CondicionesLeidas (
    Usuario          VARCHAR(20)  NOT NULL,
    CondicionId      INT          NOT NULL REFERENCES Zolm_Condiciones(CondicionId),
    Fecha            DATETIME     NOT NULL,
    PRIMARY KEY (Usuario, CondicionId)
);

-- Alerts shown after login. An empty user, agency or module letter applies to all.
CREATE TABLE Zolm_Alertas (
    AlertaId         INT          PRIMARY KEY,
    Usuario          VARCHAR(20),
    Agencia          CHAR(6),
    Modulo           CHAR(1),
    Tipo             CHAR(1)      NOT NULL,
    Texto            VARCHAR(1000) NOT NULL,
    Gravedad         SMALLINT     NOT NULL DEFAULT 64,
    Titulo           VARCHAR(100) NOT NULL DEFAULT '',
    Continuacion     CHAR(1)      NOT NULL DEFAULT 'S',
    Desde            DATETIME     NOT NULL,
    Hasta            DATETIME     NOT NULL
);

-- Versions of each module of the family and of the updater, announced at login.
CREATE TABLE Zolm_Modulos (
    Modulo              INT          PRIMARY KEY,
    Nombre              VARCHAR(50)  NOT NULL,
    VersionServidor     VARCHAR(20)  NOT NULL,
    VersionMinima       VARCHAR(20)  NOT NULL,
    URLActModulo        VARCHAR(200) NOT NULL DEFAULT '',
    VersionActualizador VARCHAR(20)  NOT NULL DEFAULT '0',
    URLActualizador     VARCHAR(200) NOT NULL DEFAULT ''
);

-- Switches of the main window.
CREATE TABLE Zolm_OpcionesMenu (
    Opcion           VARCHAR(30)  PRIMARY KEY,
    Valor            INT          NOT NULL
);

-- The installation's branding texts; Actualizado stamps their version.
CREATE TABLE Zolm_Copyright (
    Actualizado      VARCHAR(20)  NOT NULL,
    Copyright        VARCHAR(500) NOT NULL,
    Empresa          VARCHAR(100) NOT NULL,
    Direccion        VARCHAR(100) NOT NULL,
    Telefono         VARCHAR(50)  NOT NULL,
    Web              VARCHAR(100) NOT NULL
);
