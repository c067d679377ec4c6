-- Conceptos_Personal_Resumido_Reporte(@Empresa, @Desde, @Hasta, @TipoPersona, @Persona, @TipoReporte)
-- The pay concepts of each driver or attendant over a range of departures,
-- one line per concept with its services and what it pays.
@include staffpay/_common/InfoHrsKmsFiltros.sql;
SELECT t.Persona || ' ' || t.Nombre AS Persona, ct.Descripcion AS Concepto, count(*) AS Servicios,
       round(sum(c.ValorKms * t.KmsPactados + c.ValorHs * t.HorasPactadas), 2) AS Importe
  FROM Servicios_Info_HrsKms_Tmp t
  JOIN Conceptos_Servicios_Personal c ON c.ServicioId = t.ServicioId AND CAST(c.Legajo AS TEXT) = t.Persona
  JOIN Conceptos_Tipos ct ON ct.ConceptoTipoID = c.ConceptoTipoID
 GROUP BY t.Persona, t.Nombre, ct.Descripcion
 ORDER BY t.Nombre, t.Persona, ct.Descripcion;
