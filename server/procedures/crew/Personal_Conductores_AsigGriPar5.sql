-- Personal_Conductores_AsigGriPar5(@Empresa, @Fecha, @Servicio, @EmpresaServicio, @Desde, @Hasta, @Cabecera, @Agencia)
-- Candidate pairs for a service: the fixed driver pairs of the company (its
-- combo text), one row per driver in pair order, of one traffic head when
-- given (a pair shows when one of its drivers is of that head), with the
-- hours and kilometres of the month's stages each one takes. Then the
-- period with the default state, the day states of the drivers, a count,
-- and the company's limits and switches.
@include crew/_common/Candidatos_Servicio.sql;
WITH Candidatos AS (
    SELECT pp.Pareja, pp.Mitad, p.Legajo, p.Empresa, p.Apellido || ', ' || p.Nombres AS Nombre, d.RegNac
      FROM PersonalParejas pp
      JOIN Personal p ON p.Legajo = pp.Legajo AND p.Empresa = pp.EmpresaLegajo
      LEFT JOIN PersonalDatos d ON d.Legajo = p.Legajo
     WHERE pp.Empresa = @Emp AND p.Activo = 'S'
       AND (@Cab = '' OR EXISTS (SELECT 1 FROM PersonalParejas o JOIN Personal q ON q.Legajo = o.Legajo
                                  WHERE o.Empresa = pp.Empresa AND o.Pareja = pp.Pareja AND q.Agencia = @Cab))),
Mes AS (
    SELECT ps.Legajo, sum((julianday(ps.Llegada) - julianday(ps.Fecha)) * 24) AS Horas, sum(ps.Kms) AS Kms
      FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId
     WHERE ps.Legajo IN (SELECT Legajo FROM Candidatos) AND ps.Fecha >= @Ini AND ps.Fecha < @Fin AND s.Estado <> 'SE'
     GROUP BY ps.Legajo),
Previos AS (
    SELECT ps.Legajo, ps.ServicioId, ROW_NUMBER() OVER (PARTITION BY ps.Legajo ORDER BY ps.Llegada DESC) AS n
      FROM PersonalServicios ps
     WHERE ps.Legajo IN (SELECT Legajo FROM Candidatos) AND ps.ServicioId <> @Id AND ps.Llegada <= @Sal AND ps.Llegada >= datetime(@Sal, '-10 days')),
Deja AS (
    SELECT v.Legajo, (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
                       WHERE s.ServicioId = v.ServicioId ORDER BY rp.Orden DESC LIMIT 1) AS Parada
      FROM Previos v WHERE v.n = 1),
Guardia AS (
    SELECT gp.Legajo, count(*) AS Cantidad FROM GuardiasPersonal gp
     WHERE gp.CierreFecha IS NULL AND gp.Desde <= @Sal AND gp.Hasta >= @Sal GROUP BY gp.Legajo)
SELECT c.Pareja AS "Pareja::int", c.Empresa AS "Emp::char(3)", c.Legajo AS "Legajo::int", c.Nombre AS "Nombre::varchar(80)",
       CASE WHEN c.RegNac IS NULL THEN '0' WHEN c.RegNac >= @Sal THEN '1' ELSE '2' END AS "Reg::char(1)",
       coalesce(g.Cantidad, 0) AS "Guardia::int",
       CAST(round(coalesce(m.Horas, 0)) AS INT) AS "Horas::int", CAST(round(coalesce(m.Kms, 0)) AS INT) AS "Kms::int",
       CASE WHEN d.Parada IS NOT NULL AND @Parada IS NOT NULL AND d.Parada <> @Parada THEN '1' ELSE '0' END
           AS "ResaltarCabeceras::char(1)",
       @VerC AS "VerificarConductor::char(1)"
  FROM Candidatos c
  LEFT JOIN Mes m ON m.Legajo = c.Legajo
  LEFT JOIN Deja d ON d.Legajo = c.Legajo
  LEFT JOIN Guardia g ON g.Legajo = c.Legajo
 ORDER BY c.Pareja, c.Mitad;
SELECT date(@Ini) AS "FechaDesde::date", date(fecha(@Hasta)) AS "FechaHasta::date",
       coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1), '') AS "EstadoDefecto::varchar(30)";
SELECT e.Legajo AS "Legajo::int", p.Empresa AS "Emp::char(3)", CAST(strftime('%d', e.Fecha) AS INT) AS "Dia::int",
       pe.Color AS "Color::int", e.Estado AS "Estado::char(2)", pe.Descripcion AS "DescEstado::varchar(30)"
  FROM PersonalEstadosDias e
  JOIN Personal p ON p.Legajo = e.Legajo
  JOIN PersonalEstados pe ON pe.Estado = e.Estado
 WHERE e.Legajo IN (SELECT Legajo FROM PersonalParejas WHERE Empresa = @Emp) AND pe.PorDefecto = 0 AND e.Fecha >= date(@Ini) AND e.Fecha < date(@Fin)
 ORDER BY e.Legajo, e.Fecha;
SELECT count(DISTINCT Pareja) AS "Cantidad::int" FROM PersonalParejas WHERE Empresa = @Emp;
@include crew/_common/Candidatos_Opciones.sql;
