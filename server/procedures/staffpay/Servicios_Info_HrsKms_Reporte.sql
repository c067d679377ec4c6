-- Servicios_Info_HrsKms_Reporte(@Empresa, @Desde, @Hasta, @TipoPersona, @Persona, @TipoValor, @TipoReporte, @TipoServicio)
-- The real or agreed kilometres or hours (@TipoValor KR, KP, HR, HP) of each
-- driver, attendant or bus per service over a range of departures, for
-- complete services (@TipoServicio C), by sections (I) or both (A), with
-- what the concepts pay.
@include staffpay/_common/InfoHrsKmsFiltros.sql;
SELECT upper(trim(coalesce(@TipoValor, 'KR'))) AS "@V", upper(trim(coalesce(@TipoServicio, 'A'))) AS "@TS";
SELECT Persona || ' ' || Nombre AS Persona, Servicio, strftime('%d/%m/%Y %H:%M', Salida) AS Salida,
       CASE @V WHEN 'KP' THEN KmsPactados WHEN 'HR' THEN HorasReales WHEN 'HP' THEN HorasPactadas ELSE KmsReales END AS Valor,
       Conceptos
  FROM Servicios_Info_HrsKms_Tmp t
 WHERE @TS = 'A' OR (@TS = 'C' AND PorTramos = 0) OR (@TS = 'I' AND PorTramos = 1)
 ORDER BY Nombre, Persona COLLATE ES_CI_AS, t.Salida;
