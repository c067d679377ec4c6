-- frmPlantillasEstadosABM_Design()
-- The template editor's states, for the control loader (code,
-- description, default flag, colour number); the number of non-annulled
-- default states; and the calendar's day styles (every state, by code).
SELECT 'grdEstados' AS NombreControl;
@include crew/_common/Estados_Calendario.sql;
SELECT Estado AS "codigo::char(2)", Color AS "Color::int", CAST(PorDefecto AS INT) AS "PorDefecto::int"
  FROM PersonalEstados
 ORDER BY CASE WHEN PorDefecto = 1 AND Anulado = 0 THEN 0 ELSE 1 END, Estado;
