-- The planning catalogues: the routes of each company (ordered stops with the
-- distance of each from the one before), what a journey keeps beside its
-- stops and times (its company route, the exact kilometres of each section,
-- comment and active state), the details of the service qualities, the
-- service characteristics and what the characteristic templates keep beside
-- their description.

-- A route of a company: a two-character code, outbound or not.
CREATE TABLE RutasEmpresas (
    Empresa        CHAR(3)       NOT NULL REFERENCES Empresas (Empresa),
    Ruta           CHAR(2)       NOT NULL,
    Distancia      DECIMAL(12,3) NOT NULL DEFAULT 0,
    Comentario     VARCHAR(50)   NOT NULL DEFAULT '',
    Ida            BIT           NOT NULL DEFAULT 0,
    AltaFecha      DATETIME,
    AltaUsuario    VARCHAR(20)   NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Ruta),
    CHECK (length(Ruta) = 2)
);

-- The stops of a route in order; Distancia from the stop before (0 for the first).
CREATE TABLE RutasItems (
    Empresa        CHAR(3)       NOT NULL,
    Ruta           CHAR(2)       NOT NULL,
    Orden          INT           NOT NULL,
    Parada         INT           NOT NULL REFERENCES Paradas (Parada),
    Distancia      DECIMAL(12,3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Ruta, Orden),
    UNIQUE (Empresa, Ruta, Parada),
    FOREIGN KEY (Empresa, Ruta) REFERENCES RutasEmpresas (Empresa, Ruta)
);

-- What a journey keeps beside Recorridos, RecorridosParadas and
-- RecorridosHorarios: the company and route it was made on, its total
-- kilometres, comment and inactivation.
CREATE TABLE RecorridosDatos (
    Recorrido          INT           PRIMARY KEY,
    Empresa            CHAR(3)       NOT NULL,
    Ruta               CHAR(2)       NOT NULL,
    Distancia          DECIMAL(12,3) NOT NULL DEFAULT 0,
    Comentario         VARCHAR(50)   NOT NULL DEFAULT '',
    Inactivo           BIT           NOT NULL DEFAULT 0,
    InactivoComentario VARCHAR(30)   NOT NULL DEFAULT '',
    ModifFecha         DATETIME,
    FOREIGN KEY (Empresa, Ruta) REFERENCES RutasEmpresas (Empresa, Ruta)
);

-- The exact kilometres of each point of a journey from the point before
-- (RecorridosHorarios keeps them added up, in whole kilometres).
CREATE TABLE RecorridosKms (
    Recorrido      INT           NOT NULL,
    Orden          INT           NOT NULL,
    Kms            DECIMAL(12,3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Recorrido, Orden)
);

-- A journey's points as the journey windows read them: minutes from the
-- point before (the wait included), waiting minutes, kilometres from the
-- point before.
CREATE VIEW RecorridosPuntos AS
SELECT rp.Recorrido, rp.Orden, rp.Parada,
       coalesce(h.MinutosSalida - lag(h.MinutosSalida) OVER w, 0) AS Tiempo,
       coalesce(h.MinutosSalida - h.MinutosLlegada, 0) AS TiempoEspera,
       coalesce(k.Kms, h.Kms - lag(h.Kms) OVER w, 0) AS Kms
  FROM RecorridosParadas rp
  LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
  LEFT JOIN RecorridosKms k ON k.Recorrido = rp.Recorrido AND k.Orden = rp.Orden
WINDOW w AS (PARTITION BY rp.Recorrido ORDER BY rp.Orden);

-- A service quality's order, colour (R + 256 G + 65536 B; 0 black, never
-- white, otherwise one quality's own within its company) and amenities.
CREATE TABLE CalidadesServiciosDetalle (
    Empresa        CHAR(3)      NOT NULL,
    Calidad        CHAR(2)      NOT NULL,
    Orden          INT          NOT NULL DEFAULT 0,
    Color          INT          NOT NULL DEFAULT 0,
    Video          BIT          NOT NULL DEFAULT 0,
    Bano           BIT          NOT NULL DEFAULT 0,
    Bar            BIT          NOT NULL DEFAULT 0,
    Musica         BIT          NOT NULL DEFAULT 0,
    Cama           BIT          NOT NULL DEFAULT 0,
    SemiCama       BIT          NOT NULL DEFAULT 0,
    Azafata        BIT          NOT NULL DEFAULT 0,
    Telefono       BIT          NOT NULL DEFAULT 0,
    Expendedora    BIT          NOT NULL DEFAULT 0,
    Aire           BIT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Calidad),
    FOREIGN KEY (Empresa, Calidad) REFERENCES CalidadesServicios (Empresa, Calidad),
    CHECK (Color BETWEEN 0 AND 16777214)
);
CREATE UNIQUE INDEX CalidadesServiciosDetalle_Color ON CalidadesServiciosDetalle (Empresa, Color) WHERE Color <> 0;

-- The service characteristics, one list for the whole database.
CREATE TABLE Servicios_InfoCaracteristicas (
    Codigo         INTEGER      PRIMARY KEY,
    Descripcion    VARCHAR(40)  NOT NULL,
    Comentario     VARCHAR(300) NOT NULL DEFAULT '',
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    BajaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    BajaFecha      DATETIME,
    CHECK (Codigo BETWEEN 1 AND 999)
);

-- What a characteristic template keeps beside Servicios_InfoPlantillas.
CREATE TABLE Servicios_InfoPlantillasDatos (
    Empresa        CHAR(3)      NOT NULL,
    Codigo         VARCHAR(3)   NOT NULL,
    Comentario     VARCHAR(300) NOT NULL DEFAULT '',
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    BajaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    BajaFecha      DATETIME,
    PRIMARY KEY (Empresa, Codigo),
    FOREIGN KEY (Empresa, Codigo) REFERENCES Servicios_InfoPlantillas (Empresa, Codigo)
);

-- The characteristics of each template.
CREATE TABLE Servicios_InfoPlantillasCaract (
    Empresa        CHAR(3)      NOT NULL,
    Codigo         VARCHAR(3)   NOT NULL,
    Caracteristica INT          NOT NULL REFERENCES Servicios_InfoCaracteristicas (Codigo),
    PRIMARY KEY (Empresa, Codigo, Caracteristica),
    FOREIGN KEY (Empresa, Codigo) REFERENCES Servicios_InfoPlantillas (Empresa, Codigo)
);
