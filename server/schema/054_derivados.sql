-- What the split and the extra service keep beside the services: the
-- distances typed between two stops, the comments of a service, and the
-- payment forms and discount groups each service takes.

CREATE TABLE Distancias (
    Empresa        CHAR(3)      NOT NULL,
    Origen         INT          NOT NULL,
    Destino        INT          NOT NULL,
    Kms            INT          NOT NULL,
    PRIMARY KEY (Empresa, Origen, Destino)
);

CREATE TABLE ServiciosComentarios (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Orden          INT          NOT NULL,
    AltaFecha      DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    HojaRuta       CHAR(1)      NOT NULL DEFAULT 'N',
    Comentario     VARCHAR(250) NOT NULL,
    Agencia        CHAR(6)      NOT NULL DEFAULT '',
    PRIMARY KEY (ServicioId, Orden)
);

CREATE TABLE FormasPago (
    Empresa        CHAR(3)      NOT NULL,
    Forma          VARCHAR(6)   NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    PRIMARY KEY (Empresa, Forma)
);

CREATE TABLE ServiciosFormasPago (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Forma          VARCHAR(6)   NOT NULL,
    Descuenta      CHAR(1)      NOT NULL DEFAULT 'N',
    Acumula        CHAR(1)      NOT NULL DEFAULT 'N',
    PRIMARY KEY (ServicioId, Forma)
);

CREATE TABLE ServiciosDescuentos (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Tipo           VARCHAR(4)   NOT NULL,
    PRIMARY KEY (ServicioId, Tipo)
);

-- The stops of each service with their planned departure, wait, province
-- code and route, in journey order.
CREATE VIEW ServiciosParadasHorarios AS
SELECT s.ServicioId, rp.Orden, rp.Parada, p.Descripcion AS Nombre,
       datetime(s.Fecha, '+' || h.MinutosSalida || ' minutes') AS Partida,
       h.MinutosSalida - h.MinutosLlegada AS Espera,
       h.MinutosSalida - coalesce((SELECT a.MinutosSalida FROM RecorridosHorarios a
                                    WHERE a.Recorrido = h.Recorrido AND a.Orden = h.Orden - 1), h.MinutosSalida) AS Tiempo,
       coalesce(g.Region, '') AS Region, coalesce(rr.Ruta, 0) AS Ruta
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
  JOIN Paradas p ON p.Parada = rp.Parada
  LEFT JOIN Regiones g ON g.Descripcion = p.Provincia
  LEFT JOIN RecorridosRutas rr ON rr.Recorrido = s.Recorrido;
