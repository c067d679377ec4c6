-- The bus-position web service of each company: where its description is,
-- the service in it, the encoding of its requests, the company's identifier
-- at the service, and the key its requests are enciphered under (GPSEP,
-- itself enciphered under the installation's web-service key).

CREATE TABLE ConfiguracionGPS (
    Orden              INTEGER      PRIMARY KEY,
    Empresa            CHAR(3)      NOT NULL,
    GUID               VARCHAR(60)  NOT NULL,
    ConfigurationType  VARCHAR(20)  NOT NULL DEFAULT '',
    ServerURL          VARCHAR(255) NOT NULL,
    ServiceName        VARCHAR(60)  NOT NULL,
    Port               VARCHAR(60)  NOT NULL DEFAULT '',
    PreferredEncoding  VARCHAR(10)  NOT NULL DEFAULT 'UTF-8',
    GPSEP              VARCHAR(255) NOT NULL
);
