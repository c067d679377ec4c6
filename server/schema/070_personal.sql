-- The staff register's own tables: each person's papers and contact data,
-- the day states and their calendar, fixed driver pairs, guard shifts, the
-- staff alarms, each company's assignment switches and limits, the
-- dispatchers' assignment rights, and the crew of each stage of a service.
-- The people themselves are Personal (010).

-- Papers and contact data of a staff member. RegNac and RegPro are the
-- expiries of the national and provincial driving licences.
CREATE TABLE PersonalDatos (
    Legajo         INT          PRIMARY KEY REFERENCES Personal (Legajo),
    TipoDoc        VARCHAR(4)   NOT NULL DEFAULT 'DNI',
    RegNac         DATETIME,
    RegPro         DATETIME,
    Domicilio      VARCHAR(60)  NOT NULL DEFAULT '',
    Localidad      VARCHAR(40)  NOT NULL DEFAULT '',
    Telefono       VARCHAR(20)  NOT NULL DEFAULT ''
);

-- The states a staff member's day may be in; one of them is the default
-- (a day without a row in PersonalEstadosDias). Color is a Windows colour
-- number (red + green * 256 + blue * 65536).
CREATE TABLE PersonalEstados (
    Estado         CHAR(2)      PRIMARY KEY,
    Descripcion    VARCHAR(30)  NOT NULL,
    Color          INT          NOT NULL DEFAULT 16777215,
    PorDefecto     BIT          NOT NULL DEFAULT 0
);

CREATE TABLE PersonalEstadosDias (
    Legajo         INT          NOT NULL REFERENCES Personal (Legajo),
    Fecha          DATE         NOT NULL,
    Estado         CHAR(2)      NOT NULL REFERENCES PersonalEstados (Estado),
    PRIMARY KEY (Legajo, Fecha)
);

-- Fixed driver pairs of a company: each half is one row; a driver stands in
-- at most one half of one pair of that company.
CREATE TABLE PersonalParejas (
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Pareja         INT          NOT NULL,
    Mitad          INT          NOT NULL,
    EmpresaLegajo  CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL REFERENCES Personal (Legajo),
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Pareja, Mitad),
    UNIQUE (Empresa, Legajo),
    CHECK (Mitad IN (1, 2))
);

-- Guard shifts (standby at a traffic office) and the staff on them. A shift
-- is open until an assignment closes it (CierreFecha).
CREATE TABLE Guardias (
    GuardiaId      INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    AgenciaTrafico CHAR(6)      NOT NULL,
    Codigo         VARCHAR(6)   NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL
);

CREATE TABLE GuardiasPersonal (
    Id             INTEGER      PRIMARY KEY,
    GuardiaId      INT          NOT NULL REFERENCES Guardias (GuardiaId),
    Legajo         INT          NOT NULL REFERENCES Personal (Legajo),
    Desde          DATETIME     NOT NULL,
    Hasta          DATETIME     NOT NULL,
    CierreFecha    DATETIME,
    CierreSalida   DATETIME,
    CierreUsuario  VARCHAR(20)  NOT NULL DEFAULT '',
    CierreNota     VARCHAR(100) NOT NULL DEFAULT ''
);

-- Expiry alarms of a staff member's papers (RN national licence, RP
-- provincial licence), one per paper and expiry.
CREATE TABLE PersonalAlarmas (
    AlarmaId       INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL,
    Tipo           CHAR(2)      NOT NULL,
    Vencimiento    DATETIME     NOT NULL,
    Descripcion    VARCHAR(100) NOT NULL,
    Alta           DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Vista          BIT          NOT NULL DEFAULT 0,
    Solucionado    BIT          NOT NULL DEFAULT 0,
    CHECK (Tipo IN ('RN', 'RP')),
    UNIQUE (Empresa, Legajo, Tipo, Vencimiento)
);

-- Per company: the monthly limits of hours and kilometres, whether the
-- candidate lists paint them, mark staff left at another head and staff on
-- guard duty, and whether licences are checked for drivers and auxiliaries.
CREATE TABLE PersonalAsignacionOpciones (
    Empresa            CHAR(3)  PRIMARY KEY REFERENCES Empresas (Empresa),
    HsMensuales        INT      NOT NULL DEFAULT 0,
    KmMensuales        INT      NOT NULL DEFAULT 0,
    Resaltar           BIT      NOT NULL DEFAULT 1,
    ResaltarCabeceras  BIT      NOT NULL DEFAULT 1,
    ResaltarGuardias   BIT      NOT NULL DEFAULT 1,
    VerificarConductor CHAR(1)  NOT NULL DEFAULT 'S',
    VerificarAuxiliar  CHAR(1)  NOT NULL DEFAULT 'N'
);

-- Rights of a staff member in the crew assignment: 'Solapado' (force an
-- assignment that overlaps other services) and 'DistCabeceras' (assign
-- someone left at another head stop).
CREATE TABLE PersonalPermisosAsignacion (
    Empresa        CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL,
    Permiso        VARCHAR(20)  NOT NULL,
    PRIMARY KEY (Empresa, Legajo, Permiso),
    CHECK (Permiso IN ('Solapado', 'DistCabeceras'))
);

-- Who holds each role (C1 driver 1, C2 driver 2, AZ auxiliary) on each stage
-- of a service. Stage Orden n runs from the journey's stop n to stop n + 1.
-- The service's own crew columns (Chofer1, ...) hold the first stage's crew.
CREATE TABLE ServiciosTramosPersonal (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Orden          INT          NOT NULL,
    Rol            CHAR(2)      NOT NULL,
    Empresa        CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL,
    PRIMARY KEY (ServicioId, Orden, Rol),
    CHECK (Rol IN ('C1', 'C2', 'AZ'))
);
CREATE INDEX ServiciosTramosPersonal_Persona ON ServiciosTramosPersonal (Legajo, Empresa);

-- The stages of every service with a journey, and their crew cells (company
-- code followed by the file number) and shown data.
CREATE VIEW ServiciosTramos AS
SELECT s.ServicioId, o.Orden,
       printf('%03d', o.Parada) AS Origen, printf('%03d', d.Parada) AS Destino,
       po.Descripcion AS DescOrigen, pd.Descripcion AS DescDestino,
       coalesce(c1.Empresa || c1.Legajo, '') AS C1, coalesce(c2.Empresa || c2.Legajo, '') AS C2,
       coalesce(az.Empresa || az.Legajo, '') AS AZ,
       coalesce((SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = c1.Legajo), '') AS DatosC1,
       coalesce((SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = c2.Legajo), '') AS DatosC2,
       coalesce((SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = az.Legajo), '') AS DatosAZ
FROM Servicios s
JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido
JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND d.Orden = o.Orden + 1
LEFT JOIN Paradas po ON po.Parada = o.Parada
LEFT JOIN Paradas pd ON pd.Parada = d.Parada
LEFT JOIN ServiciosTramosPersonal c1 ON c1.ServicioId = s.ServicioId AND c1.Orden = o.Orden AND c1.Rol = 'C1'
LEFT JOIN ServiciosTramosPersonal c2 ON c2.ServicioId = s.ServicioId AND c2.Orden = o.Orden AND c2.Rol = 'C2'
LEFT JOIN ServiciosTramosPersonal az ON az.ServicioId = s.ServicioId AND az.Orden = o.Orden AND az.Rol = 'AZ';

-- The time and the kilometres of each stage of a service by its journey's
-- timing: from the departure from stop Orden to the arrival at the next, and
-- the stage's share of the service's agreed kilometres. A journey without
-- timing gives each stage the whole service's time and an equal share.
CREATE VIEW ServiciosTramosHorarios AS
SELECT s.ServicioId, o.Orden,
       CASE WHEN ho.Recorrido IS NULL OR hd.Recorrido IS NULL THEN s.Fecha
            ELSE datetime(s.Fecha, '+' || ho.MinutosSalida || ' minutes') END AS Salida,
       CASE WHEN ho.Recorrido IS NULL OR hd.Recorrido IS NULL THEN coalesce(s.Llegada, s.Fecha)
            ELSE datetime(s.Fecha, '+' || hd.MinutosLlegada || ' minutes') END AS Llegada,
       CASE WHEN ho.Recorrido IS NOT NULL AND hd.Recorrido IS NOT NULL AND k.Kms > 0
            THEN (hd.Kms - ho.Kms) * 1.0 / k.Kms ELSE 1.0 / k.Tramos END AS Fraccion
FROM Servicios s
JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido
JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND d.Orden = o.Orden + 1
JOIN (SELECT p.Recorrido, count(*) - 1 AS Tramos,
             (SELECT max(h.Kms) - min(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = p.Recorrido) AS Kms
        FROM RecorridosParadas p GROUP BY p.Recorrido) k ON k.Recorrido = s.Recorrido
LEFT JOIN RecorridosHorarios ho ON ho.Recorrido = s.Recorrido AND ho.Orden = o.Orden
LEFT JOIN RecorridosHorarios hd ON hd.Recorrido = s.Recorrido AND hd.Orden = d.Orden;

-- Every service a person is on, with the time and the kilometres the person
-- is on it: by stage crew from the first stage taken to the last, the share
-- of the agreed kilometres of the stages taken; by the service's crew
-- columns (off-line trips have no stages; a role held by no stage) the
-- whole service.
CREATE VIEW PersonalServicios AS
SELECT t.ServicioId, t.Empresa, t.Legajo, coalesce(min(h.Salida), s.Fecha) AS Fecha,
       coalesce(max(h.Llegada), s.Llegada, s.Fecha) AS Llegada,
       coalesce(sum(h.Fraccion), 1) * s.KmsPactados AS Kms
  FROM ServiciosTramosPersonal t JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN ServiciosTramosHorarios h ON h.ServicioId = t.ServicioId AND h.Orden = t.Orden
 GROUP BY t.ServicioId, t.Empresa, t.Legajo
UNION
SELECT ServicioId, coalesce(EmpresaChofer1, Empresa), Chofer1, Fecha, coalesce(Llegada, Fecha), KmsPactados FROM Servicios s
 WHERE Chofer1 IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId AND t.Rol = 'C1')
UNION
SELECT ServicioId, coalesce(EmpresaChofer2, Empresa), Chofer2, Fecha, coalesce(Llegada, Fecha), KmsPactados FROM Servicios s
 WHERE Chofer2 IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId AND t.Rol = 'C2')
UNION
SELECT ServicioId, coalesce(EmpresaAzafata, Empresa), Azafata, Fecha, coalesce(Llegada, Fecha), KmsPactados FROM Servicios s
 WHERE Azafata IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId AND t.Rol = 'AZ');

-- The same, with what an overlap list shows of each service: its company,
-- code, departure and arrival, ends and crew (file number, " - " and name, as the candidate
-- lists name a person).
CREATE VIEW PersonalServiciosDetalle AS
SELECT ps.ServicioId, ps.Empresa AS EmpresaPersona, ps.Legajo, ps.Fecha, ps.Llegada,
       s.Fecha AS SalidaServicio, coalesce(s.Llegada, s.Fecha) AS LlegadaServicio, s.Empresa, s.Servicio, s.Estado,
       coalesce((SELECT pa.Descripcion FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1), s.FueraLineaOrigen) AS Origen,
       coalesce((SELECT pa.Descripcion FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1), s.FueraLineaDestino) AS Destino,
       coalesce((SELECT p.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer1), '') AS Conductor1,
       coalesce((SELECT p.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Chofer2), '') AS Conductor2,
       coalesce((SELECT p.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = s.Azafata), '') AS Azafata
FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId
WHERE s.Estado NOT IN ('SE');
