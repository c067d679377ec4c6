-- The days the single-seat candidate lists paint around departure @Sal:
-- @Ini three days before it to @Fin the end of the seventh day after it,
-- and their answer with the default state.
SELECT date(@Sal, '-3 days') AS "@Ini", date(@Sal, '+8 days') AS "@Fin";
SELECT date(@Ini) AS "FechaDesde::date", date(@Fin, '-1 day') AS "FechaHasta::date",
       coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1), '') AS "EstadoDefecto::varchar(30)";
