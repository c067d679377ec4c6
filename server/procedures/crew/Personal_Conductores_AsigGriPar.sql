-- Personal_Conductores_AsigGriPar(@Empresa, @Fecha, @Servicio, @EmpresaServicio)
-- Candidate pairs for both driver seats of a service: the fixed driver
-- pairs of the company (its combo text), one row per active driver in pair
-- order. Then the days around the departure and the day states of the
-- pairs' drivers in them, by company and file number.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp", fecha(@Fecha) AS "@Sal";
@include crew/_common/Asiento_Dias.sql;
SELECT pp.Pareja AS "Pareja::int", p.Empresa AS "Emp::char(3)", p.Legajo AS "Legajo::int",
       p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(80)"
  FROM PersonalParejas pp
  JOIN Personal p ON p.Legajo = pp.Legajo AND p.Empresa = pp.EmpresaLegajo
 WHERE pp.Empresa = @Emp AND p.Activo = 'S'
 ORDER BY pp.Pareja, pp.Mitad;
@include crew/_common/Asiento_DiasRespuesta.sql;
SELECT e.Legajo AS "Legajo::int", p.Empresa AS "Emp::char(3)", CAST(strftime('%d', e.Fecha) AS INT) AS "Dia::int",
       pe.Color AS "Color::int", e.Estado AS "Estado::char(2)"
  FROM PersonalEstadosDias e
  JOIN Personal p ON p.Legajo = e.Legajo
  JOIN PersonalEstados pe ON pe.Estado = e.Estado
 WHERE e.Legajo IN (SELECT Legajo FROM PersonalParejas WHERE Empresa = @Emp) AND pe.PorDefecto = 0
   AND e.Fecha >= @Ini AND e.Fecha < @Fin
 ORDER BY p.Empresa, e.Legajo, e.Fecha;
