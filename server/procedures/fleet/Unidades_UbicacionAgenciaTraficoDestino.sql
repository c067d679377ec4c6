-- Unidades_UbicacionAgenciaTraficoDestino(@Empresa, @Agencia, @Cabecera, @Desde, @Hasta)
-- The buses of the services arriving at the stop of a traffic agency (code) in
-- a day ('dd/mm/yyyy hh:nn' to 'dd/mm/yyyy hh:nn'), of one company (code; a
-- blank: every company) and of one traffic head (empty: every head).
SELECT 1 AS "@Llegan";
@include fleet/_common/Unidades_UbicacionAgenciaTrafico.sql;
