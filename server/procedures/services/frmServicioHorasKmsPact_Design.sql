-- frmServicioHorasKmsPact_Design()
-- The services of the board's last search on this connection with their
-- agreed hours and kilometres.
@include services/_common/AsignacionServicios.sql;
SELECT a.Empresa AS "Emp::varchar(3)", a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)",
       a.FechaTexto AS "Fecha::varchar(10)", a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)",
       a.Des AS "Des::varchar(10)", a.Estado AS "Est.::varchar(2)", coalesce(a.Calidad, '') AS "Cal::varchar(2)",
       printf('%.2f', a.HorasPactadas) AS "Hrs. Pact::varchar(12)", printf('%.2f', a.KmsPactados) AS "Kms. Pact::varchar(12)"
  FROM AsignacionServiciosTmp a
 ORDER BY a.Fecha, a.Empresa, a.Servicio;
