-- Departure controls: per departure and checking area (TA workshop, SU
-- supplies, LI cleaning, PO gatehouse) the suggested time of the check and
-- the area's confirmation; the drivers' alcohol-test forms the gatehouse
-- prints; each head office's lead times (minutes before departure) and its
-- gatehouse bands; and who may do what on the departure-control windows.

CREATE TABLE Servicios_ControlesdeSalida (
    ControlId      INTEGER      PRIMARY KEY,
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Area           CHAR(2)      NOT NULL,
    Cabecera       CHAR(6)      NOT NULL,
    FechaSugerida  DATETIME     NOT NULL,
    Confirmado     BIT          NOT NULL DEFAULT 0,
    FechaConfirmacion DATETIME,
    UsuarioConfirmacion VARCHAR(20) NOT NULL DEFAULT '',
    -- What a gatehouse confirmation by the special right passed over.
    Excepcion      VARCHAR(200) NOT NULL DEFAULT '',
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    UNIQUE (ServicioId, Area),
    CHECK (Area IN ('TA', 'SU', 'LI', 'PO'))
);

-- A printed alcohol-test form: its number is the control number printed on
-- the paper. An annulled form stays for the record; a service has one form
-- in force at most. Controlado is set once the results are recorded.
CREATE TABLE Servicios_ControlesdeSalida_Alcoholemia (
    AlcoholemiaId  INTEGER      PRIMARY KEY,
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Conductor1     INT,
    Conductor2     INT,
    Resultado1     DECIMAL(5,2),
    Resultado2     DECIMAL(5,2),
    Controlado     BIT          NOT NULL DEFAULT 0,
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    ControlUsuario VARCHAR(20)  NOT NULL DEFAULT '',
    ControlFecha   DATETIME
);
CREATE INDEX Servicios_ControlesdeSalida_Alcoholemia_Servicio
    ON Servicios_ControlesdeSalida_Alcoholemia (ServicioId, Anulado);

-- The lead times of a head office, in minutes before the departure.
ALTER TABLE Agencias_CabecerasTrafico ADD COLUMN Taller INT NOT NULL DEFAULT 0;
ALTER TABLE Agencias_CabecerasTrafico ADD COLUMN Limpieza INT NOT NULL DEFAULT 0;
ALTER TABLE Agencias_CabecerasTrafico ADD COLUMN Suministros INT NOT NULL DEFAULT 0;
ALTER TABLE Agencias_CabecerasTrafico ADD COLUMN Anulado BIT NOT NULL DEFAULT 0;
ALTER TABLE Agencias_CabecerasTrafico ADD COLUMN AltaUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE Agencias_CabecerasTrafico ADD COLUMN AltaFecha DATETIME;

-- The gatehouse's lead time for departures between two times of day.
CREATE TABLE Agencias_CabecerasdeTrafico_HorariosPorteria (
    HD_id          INTEGER      PRIMARY KEY,
    CabeceraId     SMALLINT     NOT NULL,             -- Agencias_CabecerasTrafico.Id
    HoraDesde      CHAR(5)      NOT NULL,
    HoraHasta      CHAR(5)      NOT NULL,
    Valor          INT          NOT NULL DEFAULT 0,
    Revision       INT
);

-- The rights of the departure-control windows: TA, SU, LI, PO confirm that
-- area; Buscar searches and prints; Editar edits suggested times; Imprimir
-- prints the alcohol-test form; Alcoholemia opens the alcohol-test list;
-- CargarDatos records results; EspecialEditar corrects controlled forms
-- and dispatches at the gatehouse a departure that is not ready.
CREATE TABLE ControlesSalida_Permisos (
    Empresa        CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL,
    Permiso        VARCHAR(20)  NOT NULL,
    PRIMARY KEY (Empresa, Legajo, Permiso),
    CHECK (Permiso IN ('TA', 'SU', 'LI', 'PO', 'Buscar', 'Editar', 'Imprimir', 'Alcoholemia', 'CargarDatos',
                       'EspecialEditar'))
);

-- The head office that checks each departure: the departure's traffic
-- office when it is a head office, else the head office it reports to.
CREATE VIEW ServiciosCabeceraTrafico AS
SELECT s.ServicioId,
       CASE WHEN a.EsCabecera = 'S' THEN a.Agencia ELSE coalesce(a.AgenciaCabecera, a.Agencia) END AS Cabecera
  FROM Servicios s
  JOIN Agencias a ON a.Agencia = s.AgenciaTrafico;

-- Each departure with its head office, its origin, bus and drivers, and the
-- four areas' checks side by side (Id 0 while an area has none).
CREATE VIEW ControlesSalida_Salidas AS
SELECT s.ServicioId, s.Empresa, s.Servicio, s.Fecha, s.Estado, c.Cabecera,
       coalesce(p.Abreviatura, p.Descripcion, s.FueraLineaOrigen, '') AS Origen,
       coalesce(pd.Abreviatura, pd.Descripcion, s.FueraLineaDestino, '') AS Destino,
       coalesce(s.EmpresaInterno, '') AS IntEmpresa, coalesce(CAST(s.Interno AS TEXT), '') AS IntNro,
       s.Chofer1, s.Chofer2,
       (s.Chofer1 IS NOT NULL) + (s.Chofer2 IS NOT NULL) AS Conductores,
       coalesce(ta.ControlId, 0) AS TA_Id, ta.FechaSugerida AS TA_Fecha, coalesce(ta.Confirmado, 0) AS TA_Conf,
       ta.FechaConfirmacion AS TA_FechaConf, coalesce(ta.UsuarioConfirmacion, '') AS TA_Usuario,
       coalesce(su.ControlId, 0) AS SU_Id, su.FechaSugerida AS SU_Fecha, coalesce(su.Confirmado, 0) AS SU_Conf,
       su.FechaConfirmacion AS SU_FechaConf, coalesce(su.UsuarioConfirmacion, '') AS SU_Usuario,
       coalesce(li.ControlId, 0) AS LI_Id, li.FechaSugerida AS LI_Fecha, coalesce(li.Confirmado, 0) AS LI_Conf,
       li.FechaConfirmacion AS LI_FechaConf, coalesce(li.UsuarioConfirmacion, '') AS LI_Usuario,
       coalesce(po.ControlId, 0) AS PO_Id, po.FechaSugerida AS PO_Fecha, coalesce(po.Confirmado, 0) AS PO_Conf,
       po.FechaConfirmacion AS PO_FechaConf, coalesce(po.UsuarioConfirmacion, '') AS PO_Usuario
  FROM Servicios s
  JOIN ServiciosCabeceraTrafico c ON c.ServicioId = s.ServicioId
  LEFT JOIN RecorridosParadas ro ON ro.Recorrido = s.Recorrido AND ro.Orden = 1
  LEFT JOIN Paradas p ON p.Parada = ro.Parada
  LEFT JOIN RecorridosParadas rd ON rd.Recorrido = s.Recorrido
        AND rd.Orden = (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
  LEFT JOIN Paradas pd ON pd.Parada = rd.Parada
  LEFT JOIN Servicios_ControlesdeSalida ta ON ta.ServicioId = s.ServicioId AND ta.Area = 'TA'
  LEFT JOIN Servicios_ControlesdeSalida su ON su.ServicioId = s.ServicioId AND su.Area = 'SU'
  LEFT JOIN Servicios_ControlesdeSalida li ON li.ServicioId = s.ServicioId AND li.Area = 'LI'
  LEFT JOIN Servicios_ControlesdeSalida po ON po.ServicioId = s.ServicioId AND po.Area = 'PO'
 WHERE s.Estado <> 'SE';
