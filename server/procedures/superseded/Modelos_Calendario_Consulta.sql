-- Modelos_Calendario_Consulta(@Empresa, @Modelo)
-- The calendar of a model as the first editor reads it: one row with the
-- twelve month strings, the masks and the period; the holiday dates of its
-- period; the days on which it has a dated service ("0": active).
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@Codigo", 0 AS "@EsNuevo";
@include superseded/_common/Modelos_Calendario_Meses.sql;
