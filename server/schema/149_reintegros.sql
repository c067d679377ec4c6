-- Crew expense reimbursements: the versioned expense parameters of each
-- company, what a reimbursement template pays, the per-service pay of a
-- staff member, the vouchers with their sections and hand-changed values,
-- and each company's switches of the assignment window.

-- One row per saved version; the highest Item of a company is in force.
CREATE TABLE ReintegrosParametros (
    Empresa              CHAR(3)      NOT NULL,
    Item                 INT          NOT NULL,
    ValorDesayuno        MONEY        NOT NULL DEFAULT 0,
    ValorAlmuerzo        MONEY        NOT NULL DEFAULT 0,
    ValorMerienda        MONEY        NOT NULL DEFAULT 0,
    ValorCena            MONEY        NOT NULL DEFAULT 0,
    CobraDesayuno        VARCHAR(5)   NOT NULL DEFAULT '00:00',   -- hh:nn
    CobraAlmuerzo        VARCHAR(5)   NOT NULL DEFAULT '00:00',
    CobraMerienda        VARCHAR(5)   NOT NULL DEFAULT '00:00',
    CobraCena            VARCHAR(5)   NOT NULL DEFAULT '00:00',
    NoCobraDesayuno      VARCHAR(5)   NOT NULL DEFAULT '00:00',
    NoCobraAlmuerzo      VARCHAR(5)   NOT NULL DEFAULT '00:00',
    NoCobraMerienda      VARCHAR(5)   NOT NULL DEFAULT '00:00',
    NoCobraCena          VARCHAR(5)   NOT NULL DEFAULT '00:00',
    CamaDesde1           INT          NOT NULL DEFAULT 0,
    CamaHasta1           INT          NOT NULL DEFAULT 0,
    CamaValor1           MONEY        NOT NULL DEFAULT 0,
    CamaDesde2           INT          NOT NULL DEFAULT 0,
    CamaHasta2           INT          NOT NULL DEFAULT 0,
    CamaValor2           MONEY        NOT NULL DEFAULT 0,
    CamaDesde3           INT          NOT NULL DEFAULT 0,
    CamaValor3           MONEY        NOT NULL DEFAULT 0,
    CamaAdicional        CHAR(1)      NOT NULL DEFAULT '0',
    CamaAdicionalDesde   VARCHAR(5)   NOT NULL DEFAULT '00:00',
    CamaAdicionalHasta   VARCHAR(5)   NOT NULL DEFAULT '00:00',
    CamaAdicionalValor   MONEY        NOT NULL DEFAULT 0,
    ValorCama            MONEY        NOT NULL DEFAULT 0,
    BloqueaDesayuno      CHAR(1)      NOT NULL DEFAULT '0',
    BloqueaAlmuerzo      CHAR(1)      NOT NULL DEFAULT '0',
    BloqueaMerienda      CHAR(1)      NOT NULL DEFAULT '0',
    BloqueaCena          CHAR(1)      NOT NULL DEFAULT '0',
    BloqueaCama          CHAR(1)      NOT NULL DEFAULT '0',
    ModoCalculo          CHAR(1)      NOT NULL DEFAULT 'H',
    OtrosGastos          CHAR(1)      NOT NULL DEFAULT 'N',
    Reimpresion          CHAR(1)      NOT NULL DEFAULT '0',
    MasdeunReintegro     CHAR(1)      NOT NULL DEFAULT '0',
    ImpresionMuestraLista CHAR(1)     NOT NULL DEFAULT '0',
    AltaFecha            DATETIME     NOT NULL,
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Item)
);

-- The assignment window's switches of a company: whether "A rendir" of the
-- other expenses may be changed, and whether pending settlements may be
-- set against a new voucher.
CREATE TABLE ReintegrosOpciones (
    Empresa              CHAR(3)      PRIMARY KEY,
    OtrosARendirOpcional CHAR(1)      NOT NULL DEFAULT '1',
    Compensacion         CHAR(1)      NOT NULL DEFAULT '1'
);

-- What a template pays; annulled ones stay for the services that name them.
ALTER TABLE Reintegros_Plantillas ADD COLUMN Observaciones VARCHAR(60) NOT NULL DEFAULT '';
ALTER TABLE Reintegros_Plantillas ADD COLUMN DesayunoCant INT NOT NULL DEFAULT 0;
ALTER TABLE Reintegros_Plantillas ADD COLUMN AlmuerzoCant INT NOT NULL DEFAULT 0;
ALTER TABLE Reintegros_Plantillas ADD COLUMN MeriendaCant INT NOT NULL DEFAULT 0;
ALTER TABLE Reintegros_Plantillas ADD COLUMN CenaCant INT NOT NULL DEFAULT 0;
ALTER TABLE Reintegros_Plantillas ADD COLUMN CamaCant INT NOT NULL DEFAULT 0;
ALTER TABLE Reintegros_Plantillas ADD COLUMN MontoFijo MONEY NOT NULL DEFAULT 0;
ALTER TABLE Reintegros_Plantillas ADD COLUMN Anulada CHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE Reintegros_Plantillas ADD COLUMN ModUsuario VARCHAR(20) NOT NULL DEFAULT '';

-- Staff paid a fixed amount per service instead of meals and beds.
ALTER TABLE Personal ADD COLUMN CobraServicio CHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE Personal ADD COLUMN CobraServicioImporte MONEY NOT NULL DEFAULT 0;

-- A trip voucher of one person for one service. Estado: E issued, I
-- printed, P paid, A annulled. ARendir is what the person must account for
-- (other expenses "a rendir"), Rendido what was accounted for so far.
CREATE TABLE PersonalReintegros (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    ServicioId           INT          NOT NULL,
    EmpresaLegajo        CHAR(3)      NOT NULL,
    Legajo               INT          NOT NULL,
    ItemParametro        INT,
    DesayunoCant         INT          NOT NULL DEFAULT 0,
    DesayunoImp          MONEY        NOT NULL DEFAULT 0,
    AlmuerzoCant         INT          NOT NULL DEFAULT 0,
    AlmuerzoImp          MONEY        NOT NULL DEFAULT 0,
    MeriendaCant         INT          NOT NULL DEFAULT 0,
    MeriendaImp          MONEY        NOT NULL DEFAULT 0,
    CenaCant             INT          NOT NULL DEFAULT 0,
    CenaImp              MONEY        NOT NULL DEFAULT 0,
    CamaCant             INT          NOT NULL DEFAULT 0,
    CamaImp              MONEY        NOT NULL DEFAULT 0,
    OtrosDesc            VARCHAR(60)  NOT NULL DEFAULT '',
    OtrosImp             MONEY        NOT NULL DEFAULT 0,
    OtrosARendir         CHAR(1)      NOT NULL DEFAULT '0',
    CobraServicio        CHAR(1)      NOT NULL DEFAULT '0',
    ServicioCant         INT          NOT NULL DEFAULT 0,
    ServicioUni          MONEY        NOT NULL DEFAULT 0,
    ServicioImp          MONEY        NOT NULL DEFAULT 0,
    BloqueoDesayuno      CHAR(1)      NOT NULL DEFAULT '0',
    BloqueoAlmuerzo      CHAR(1)      NOT NULL DEFAULT '0',
    BloqueoMerienda      CHAR(1)      NOT NULL DEFAULT '0',
    BloqueoCena          CHAR(1)      NOT NULL DEFAULT '0',
    BloqueoCama          CHAR(1)      NOT NULL DEFAULT '0',
    ModoCalculo          CHAR(1)      NOT NULL DEFAULT 'H',
    TotalAutorizado      MONEY        NOT NULL DEFAULT 0,
    TotalNoAutorizado    MONEY        NOT NULL DEFAULT 0,
    Total                MONEY        NOT NULL DEFAULT 0,
    MontoFijoPlantilla   MONEY        NOT NULL DEFAULT 0,
    ValorCompensacion    MONEY        NOT NULL DEFAULT 0,
    ARendir              MONEY        NOT NULL DEFAULT 0,
    Rendido              MONEY        NOT NULL DEFAULT 0,
    Estado               CHAR(1)      NOT NULL DEFAULT 'E',
    AltaFecha            DATETIME     NOT NULL,
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Numero),
    CHECK (Estado IN ('E', 'I', 'P', 'A'))
);
CREATE INDEX PersonalReintegros_Persona ON PersonalReintegros (Legajo, EmpresaLegajo);
CREATE INDEX PersonalReintegros_Servicio ON PersonalReintegros (ServicioId);

-- The sections a voucher pays.
CREATE TABLE PersonalReintegrosItems (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Item                 INT          NOT NULL,
    EmpresaServicio      CHAR(3)      NOT NULL,
    Servicio             CHAR(4)      NOT NULL,
    FechaServicio        DATETIME     NOT NULL,
    IR                   CHAR(1)      NOT NULL DEFAULT '0',
    FR                   CHAR(1)      NOT NULL DEFAULT '0',
    Desde                VARCHAR(50)  NOT NULL DEFAULT '',
    Hasta                VARCHAR(50)  NOT NULL DEFAULT '',
    Salida               DATETIME,
    Llegada              DATETIME,
    Plantilla            VARCHAR(3)   NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Numero, Item),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);

-- The values as the client calculated them, when the user changed some by hand.
CREATE TABLE PersonalReintegrosDiferencias (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    DesayunoCant         INT, DesayunoImp MONEY, DesayunoBloqueado CHAR(1),
    AlmuerzoCant         INT, AlmuerzoImp MONEY, AlmuerzoBloqueado CHAR(1),
    MeriendaCant         INT, MeriendaImp MONEY, MeriendaBloqueado CHAR(1),
    CenaCant             INT, CenaImp MONEY, CenaBloqueado CHAR(1),
    CamaCant             INT, CamaImp MONEY, CamaBloqueado CHAR(1),
    MontoFijoPlantilla   MONEY,
    PRIMARY KEY (Empresa, Numero),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);
