-- What the board's reports and regulator-list commands read and write: the
-- states each service's regulator list went through, the platform entry and
-- exit notices of the services, the general traffic parameters of each
-- company, and the keys under which driver reports keep their rows.

-- One row per state a regulator list reached (the list's state itself is
-- Servicios.CNRTListaEstado).
CREATE TABLE CNRT_ListasEstados (
    EstadoId       INTEGER      PRIMARY KEY AUTOINCREMENT,
    ServicioId     INT          NOT NULL,
    ListaNro       INT,
    Estado         CHAR(1)      NOT NULL,
    Fecha          DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Observacion    VARCHAR(200) NOT NULL DEFAULT ''
);
CREATE INDEX CNRT_ListasEstados_Servicio ON CNRT_ListasEstados (ServicioId);
CREATE INDEX CNRT_Listas_Servicio ON CNRT_Listas (ServicioId);

-- A coach's entry to (I) or exit from (E) its platform, as the terminal was told.
CREATE TABLE ServiciosNotificacionesPlataforma (
    NotificacionId INTEGER      PRIMARY KEY AUTOINCREMENT,
    ServicioId     INT          NOT NULL,
    Tipo           CHAR(1)      NOT NULL CHECK (Tipo IN ('I', 'E')),
    Plataforma     VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT ''
);
CREATE INDEX ServiciosNotificacionesPlataforma_Servicio ON ServiciosNotificacionesPlataforma (ServicioId);

-- General traffic parameters by company, category and name. A check
-- parameter (IntEsCheck '1') is on when ValorInt is 1.
CREATE TABLE ParametrosGeneralesTrafico (
    Empresa        CHAR(3)      NOT NULL,
    Categoria      VARCHAR(10)  NOT NULL,
    Parametro      VARCHAR(10)  NOT NULL,
    Descripcion    VARCHAR(80)  NOT NULL DEFAULT '',
    IntEsCheck     CHAR(1)      NOT NULL DEFAULT '0',
    ValorInt       INT,
    ValorTexto     VARCHAR(100),
    PRIMARY KEY (Empresa, Categoria, Parametro)
);

-- Keys of the driver reports; the rows themselves live in each session's
-- temporary table.
CREATE TABLE InformesConductoresClaves (
    Conexion       INTEGER      PRIMARY KEY AUTOINCREMENT,
    Alta           DATETIME     NOT NULL
);

-- Where each service leaves from and goes to, by name: its journey's first and
-- last stop, or the places an off-line service names.
CREATE VIEW ServiciosOrigenDestino AS
SELECT s.ServicioId,
       coalesce(po.Descripcion, s.FueraLineaOrigen) AS Origen,
       coalesce(pd.Descripcion, s.FueraLineaDestino) AS Destino
  FROM Servicios s
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido
       AND rpo.Orden = (SELECT min(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido
       AND rpd.Orden = (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada;

-- The services of the board's searches as its printed reports show them, by
-- the search key (Conexion).
CREATE VIEW ServiciosReporteTablero AS
SELECT t.Conexion, s.ServicioId, s.Fecha AS FechaOrden,
       s.Empresa AS Empresa, coalesce(e.Nombre, '') AS EmpresaNombre,
       s.Servicio AS Codigo, strftime('%d/%m/%Y', s.Fecha) AS Fecha, strftime('%H:%M', s.Fecha) AS Hora,
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS Salida,
       od.Origen AS Origen,
       od.Destino AS Destino,
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS Llegada,
       coalesce(s.Calidad, '') AS Calidad, s.Estado AS Estado,
       coalesce(a.Total, 0) AS Total, max(coalesce(a.Total, 0) - s.Vendidos, 0) AS Libres,
       CASE WHEN s.Interno IS NULL THEN '' ELSE printf('%d', s.Interno) END AS Interno,
       coalesce(c1.Apellido || ', ' || c1.Nombres, '') AS Chofer1,
       coalesce(c2.Apellido || ', ' || c2.Nombres, '') AS Chofer2,
       coalesce(s.Linea, '') AS Linea, s.OrdenSalida AS Plataforma,
       s.NroOrdenSalida AS NroOrdenSalida, CASE WHEN s.NroOrdenSalida IS NULL THEN '' ELSE printf('%d', s.NroOrdenSalida) END AS NroOrden
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN Empresas e ON e.Empresa = s.Empresa
  JOIN ServiciosOrigenDestino od ON od.ServicioId = s.ServicioId
  LEFT JOIN (SELECT Empresa, Distribucion, sum(Asientos) AS Total FROM DistribucionesCalidades GROUP BY Empresa, Distribucion) a
       ON a.Empresa = s.Empresa AND a.Distribucion = s.Distribucion
  LEFT JOIN Personal c1 ON c1.Legajo = s.Chofer1
  LEFT JOIN Personal c2 ON c2.Legajo = s.Chofer2;
