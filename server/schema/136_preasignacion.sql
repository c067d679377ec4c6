-- Crew pre-assignments: a driver or an auxiliary booked on the stages of a
-- future service (the whole trip of an off-line one) until the
-- administration confirms it, which puts the person on the service, or
-- cancels it.

-- Per company: the days after a departure up to which pre-assignment is allowed.
ALTER TABLE PersonalAsignacionOpciones ADD COLUMN MaxDiasPreasignado INT NOT NULL DEFAULT 30;

-- The states of a pre-assignment. 00 is open; 01 (confirmed: the person is
-- on the service), 02 (cancelled, by the administration or by a later
-- pre-assignment of the role) and 03 (lapsed: the service left, or was
-- deleted, before a confirmation) are final.
CREATE TABLE ServiciosPersonalPreasignadoEstados (
    Estado         CHAR(2)      PRIMARY KEY,
    Descripcion    VARCHAR(30)  NOT NULL
);
INSERT INTO ServiciosPersonalPreasignadoEstados (Estado, Descripcion) VALUES
    ('00', 'Pendiente'), ('01', 'Confirmada'), ('02', 'Cancelada'), ('03', 'Vencida');

-- One person in one role (C1 driver 1, C2 driver 2, AZ auxiliary) on stages
-- OrdenDesde to OrdenHasta of a dated service; no stages: the whole trip.
CREATE TABLE ServiciosPersonalPreasignado (
    PreasignadoId       INTEGER      PRIMARY KEY,
    ServicioId          INT          NOT NULL REFERENCES Servicios (ServicioId),
    Rol                 CHAR(2)      NOT NULL,
    Empresa             CHAR(3)      NOT NULL,
    Legajo              INT          NOT NULL REFERENCES Personal (Legajo),
    OrdenDesde          INT,
    OrdenHasta          INT,
    Estado              CHAR(2)      NOT NULL DEFAULT '00' REFERENCES ServiciosPersonalPreasignadoEstados (Estado),
    AltaUsuario         VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha           DATETIME     NOT NULL,
    ModificacionUsuario VARCHAR(20)  NOT NULL DEFAULT '',
    ModificacionFecha   DATETIME,
    ModificacionMensaje VARCHAR(200) NOT NULL DEFAULT '',
    CHECK (Rol IN ('C1', 'C2', 'AZ')),
    CHECK (OrdenDesde IS NULL OR OrdenHasta >= OrdenDesde)
);
CREATE INDEX ServiciosPersonalPreasignado_Servicio ON ServiciosPersonalPreasignado (ServicioId, Rol);
CREATE INDEX ServiciosPersonalPreasignado_Persona ON ServiciosPersonalPreasignado (Legajo, Empresa);

-- The pre-assignments as the windows see them: an open one whose service
-- has left or was deleted shows as lapsed; with the service, the role's
-- name, the stops of the stage range and the person.
CREATE VIEW PreasignacionesPersonal AS
SELECT p.PreasignadoId, p.ServicioId, p.Rol, p.Empresa, p.Legajo, p.OrdenDesde, p.OrdenHasta,
       CASE WHEN p.Estado = '00' AND (s.Fecha < getdate() OR s.Estado = 'SE') THEN '03' ELSE p.Estado END AS Estado,
       p.AltaUsuario, p.AltaFecha, p.ModificacionUsuario, p.ModificacionFecha, p.ModificacionMensaje,
       s.Empresa AS EmpresaServicio, s.Servicio, s.Fecha, s.AgenciaTrafico,
       CASE p.Rol WHEN 'C1' THEN 'Conductor 1' WHEN 'C2' THEN 'Conductor 2' ELSE 'Auxiliar' END AS Categoria,
       coalesce((SELECT pa.Descripcion FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido AND rp.Orden >= coalesce(p.OrdenDesde, 0)
                  ORDER BY rp.Orden LIMIT 1), s.FueraLineaOrigen) AS ParadaDesde,
       coalesce((SELECT pa.Descripcion FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido AND (p.OrdenHasta IS NULL OR rp.Orden <= p.OrdenHasta + 1)
                  ORDER BY rp.Orden DESC LIMIT 1), s.FueraLineaDestino) AS ParadaHasta,
       pe.Apellido || ', ' || pe.Nombres AS Nombre
  FROM ServiciosPersonalPreasignado p
  JOIN Servicios s ON s.ServicioId = p.ServicioId
  JOIN Personal pe ON pe.Legajo = p.Legajo;
