-- The second answer of a single-seat candidate list: its days (see
-- Asiento_Dias.sql) with the default state.
SELECT date(@Ini) AS "FechaDesde::date", date(@Fin, '-1 day') AS "FechaHasta::date",
       coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1), '') AS "EstadoDefecto::varchar(30)";
