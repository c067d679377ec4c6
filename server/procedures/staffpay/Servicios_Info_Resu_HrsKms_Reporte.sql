-- Servicios_Info_Resu_HrsKms_Reporte(@Empresa, @Desde, @Hasta, @TipoPersona, @Persona, @TipoValor, @TipoReporte, @TipoServicio)
-- The same as Servicios_Info_HrsKms_Reporte, one line per person or bus.
@include staffpay/_common/InfoHrsKmsFiltros.sql;
SELECT upper(trim(coalesce(@TipoValor, 'KR'))) AS "@V", upper(trim(coalesce(@TipoServicio, 'A'))) AS "@TS";
SELECT Persona || ' ' || Nombre AS Persona, count(*) AS Servicios,
       round(sum(CASE @V WHEN 'KP' THEN KmsPactados WHEN 'HR' THEN HorasReales WHEN 'HP' THEN HorasPactadas ELSE KmsReales END), 2) AS Valor,
       round(sum(Conceptos), 2) AS Conceptos
  FROM Servicios_Info_HrsKms_Tmp
 WHERE @TS = 'A' OR (@TS = 'C' AND PorTramos = 0) OR (@TS = 'I' AND PorTramos = 1)
 GROUP BY Persona, Nombre ORDER BY Nombre, Persona COLLATE ES_CI_AS;
