-- ConceptosAsignacionRapida_Servicios_Grilla(@Empresa, @ConductorId, @Desde, @Hasta)
-- The services of a company (its combo text: code first) from one day to
-- another, both whole, on which the driver is first or second driver and
-- that are not deleted; Consulta counts the concepts the driver holds on
-- each (0: none). The driver is kept as the session's, for the overlap check.
-- An off-line service, which has no route, goes from its outbound's origin to
-- its outbound's destination (a stop's short name, or the text typed).
SELECT codigo(@Empresa) AS "@E", CAST(trim(coalesce(@ConductorId, '')) AS INT) AS "@L",
       date(fecha(@Desde)) AS "@FD", datetime(date(fecha(@Hasta)), '+1 day', '-1 second') AS "@FH";
@include staffpay/_common/AsignacionRapidaTmp.sql;
DELETE FROM AsignacionRapida_Conductor;
INSERT INTO AsignacionRapida_Conductor (Legajo) VALUES (@L);
SELECT s.ServicioId AS "id::int", s.Servicio AS "servicio::char(4)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "fecha::varchar(16)",
       coalesce((SELECT coalesce(pa.Abreviatura, pa.Descripcion) FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1),
                (SELECT coalesce(pa.Abreviatura, pa.Descripcion) FROM Paradas pa
                  WHERE trim(f.IdaOrigen) GLOB '[0-9]*' AND pa.Parada = CAST(codigo(f.IdaOrigen) AS INT)),
                trim(f.IdaOrigen), '') AS "origen::varchar(10)",
       coalesce((SELECT coalesce(pa.Abreviatura, pa.Descripcion) FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1),
                (SELECT coalesce(pa.Abreviatura, pa.Descripcion) FROM Paradas pa
                  WHERE trim(f.IdaDestino) GLOB '[0-9]*' AND pa.Parada = CAST(codigo(f.IdaDestino) AS INT)),
                trim(f.IdaDestino), '') AS "destino::varchar(10)",
       (SELECT count(*) FROM Conceptos_Servicios_Personal c WHERE c.ServicioId = s.ServicioId AND c.Legajo = @L) AS "Consulta::int"
  FROM Servicios s LEFT JOIN ServiciosFueraLinea f ON f.ServicioId = s.ServicioId
 WHERE s.Empresa = @E AND (s.Chofer1 = @L OR s.Chofer2 = @L) AND s.Estado <> 'SE'
   AND s.Fecha BETWEEN @FD AND @FH
 ORDER BY s.Fecha, s.Servicio;
