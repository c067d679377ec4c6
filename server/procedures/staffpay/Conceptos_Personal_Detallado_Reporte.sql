-- Conceptos_Personal_Detallado_Reporte(@Empresa, @Desde, @Hasta, @TipoPersona, @Persona, @TipoReporte)
-- The pay concepts of each driver or attendant per service, over a range
-- of departures: the concept, its values and what it pays.
@include staffpay/_common/InfoHrsKmsFiltros.sql;
SELECT t.Persona || ' ' || t.Nombre AS Persona, t.Servicio, strftime('%d/%m/%Y %H:%M', t.Salida) AS Salida,
       ct.Descripcion AS Concepto, c.ValorKms, c.ValorHs, t.KmsPactados AS Kms, t.HorasPactadas AS Horas,
       round(c.ValorKms * t.KmsPactados + c.ValorHs * t.HorasPactadas, 2) AS Importe
  FROM Servicios_Info_HrsKms_Tmp t
  JOIN Conceptos_Servicios_Personal c ON c.ServicioId = t.ServicioId AND CAST(c.Legajo AS TEXT) = t.Persona
  JOIN Conceptos_Tipos ct ON ct.ConceptoTipoID = c.ConceptoTipoID
 ORDER BY t.Nombre, t.Persona, t.Salida, ct.Descripcion;
