-- Personal_UbicacionAgenciaTraficoOrigen1(@Empresa, @Agencia, @Cabecera, @Desde, @Hasta)
-- The crews of the services leaving from the stop of a traffic agency (code)
-- in a day ('dd/mm/yyyy hh:nn' to 'dd/mm/yyyy hh:nn'), of one company (code;
-- a blank: every company) and of one traffic head (empty: every head).
SELECT 0 AS "@Llegan";
@include crew/_common/Personal_UbicacionAgenciaTrafico.sql;
