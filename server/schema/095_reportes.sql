-- The report models of each company: for a document kind (1 route sheet,
-- 2 reimbursements, 3 international manifest, 4 remittance receipt, 5 cash
-- movement), the operating-system and printer-type choices of a user's print
-- setting, the report file to run. A choice of 0 stands for any.

CREATE TABLE ReportesModelos (
    Empresa            CHAR(3)      NOT NULL,
    ReporteID          INT          NOT NULL,
    SistemaOperativoID INT          NOT NULL DEFAULT 0,
    TipoImpresoraID    INT          NOT NULL DEFAULT 0,
    ModeloID           VARCHAR(10)  NOT NULL,
    Reporte            VARCHAR(100) NOT NULL,
    Descripcion        VARCHAR(60)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, ReporteID, SistemaOperativoID, TipoImpresoraID)
);

-- Pictures printed on the pages the program prints itself, per company and
-- print routine; Nombre is the key the page asks for ("Imagen__1").
CREATE TABLE ImpresionRutinasImagenes (
    Empresa            CHAR(3)      NOT NULL,
    RutinaImpresionId  INT          NOT NULL,
    Orden              INT          NOT NULL,
    Nombre             VARCHAR(50)  NOT NULL,
    Imagen             IMAGE,
    PRIMARY KEY (Empresa, RutinaImpresionId, Orden)
);
