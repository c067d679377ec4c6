-- Personal_Conductores_PreAsigGriPar(@Empresa, @Fecha, @Servicio, @EmpresaServicio, @Desde, @Hasta)
-- Candidate pairs for pre-assigning both drivers of a service over the days
-- Desde to Hasta: the fixed driver pairs of the company (its combo text),
-- one row per active driver in pair order, with their hours on services in
-- those days and their licence state. Then the default state with the days,
-- and the day states of the pairs' drivers in them.
SELECT '' AS "@Cabecera", 1 AS "@Parejas";
@include crew/_common/Candidatos_Servicio.sql;
WITH Candidatos AS (
    SELECT pp.Pareja, pp.Mitad, p.Legajo, p.Empresa, p.Apellido || ', ' || p.Nombres AS Nombre, d.RegNac
      FROM PersonalParejas pp
      JOIN Personal p ON p.Legajo = pp.Legajo AND p.Empresa = pp.EmpresaLegajo
      LEFT JOIN PersonalDatos d ON d.Legajo = p.Legajo
     WHERE pp.Empresa = @Emp AND p.Activo = 'S'),
Horas AS (
    SELECT ps.Legajo, ps.Empresa, sum((julianday(ps.Llegada) - julianday(ps.Fecha)) * 24) AS Horas
      FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId
     WHERE ps.Fecha >= @Ini AND ps.Fecha < @Fin AND s.Estado <> 'SE'
     GROUP BY ps.Legajo, ps.Empresa)
SELECT c.Pareja AS "Pareja::int", c.Empresa AS "Emp::char(3)", c.Legajo AS "Legajo::int", c.Nombre AS "Nombre::varchar(80)",
       CASE WHEN c.RegNac IS NULL THEN '0' WHEN c.RegNac >= @Sal THEN '1' ELSE '2' END AS "Reg::char(1)",
       CAST(round(coalesce(h.Horas, 0)) AS INT) AS "Horas::int",
       @VerC AS "VerificarConductor::char(1)"
  FROM Candidatos c LEFT JOIN Horas h ON h.Legajo = c.Legajo AND h.Empresa = c.Empresa
 ORDER BY c.Pareja, c.Mitad;
@include crew/_common/Candidatos_Dias.sql;
