-- frmDiagramaFrancos_Design(@Empresa)
-- The month calendar's lists, each set after the name of the control it
-- fills: the months ("5 Mayo"), the states it offers; then the number of
-- non-annulled default states.
SELECT 'cmbMeses' AS NombreControl;
WITH RECURSIVE m(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM m WHERE n < 12)
SELECT n || ' ' || CASE n WHEN 1 THEN 'Enero' WHEN 2 THEN 'Febrero' WHEN 3 THEN 'Marzo' WHEN 4 THEN 'Abril'
                          WHEN 5 THEN 'Mayo' WHEN 6 THEN 'Junio' WHEN 7 THEN 'Julio' WHEN 8 THEN 'Agosto'
                          WHEN 9 THEN 'Septiembre' WHEN 10 THEN 'Octubre' WHEN 11 THEN 'Noviembre'
                          ELSE 'Diciembre' END AS "Mes::varchar(20)"
  FROM m ORDER BY n;
SELECT 'grdEstados' AS NombreControl;
@include crew/_common/Estados_Calendario.sql;
