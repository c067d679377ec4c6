-- Personal_Conductores_Asig_Gri9(@Empresa, @Tipo, @Fecha, @Servicio, @EmpresaServicio, @Desde, @Hasta, @Cabecera, @Agencia)
-- Candidates for a role of a service: the active drivers (Tipo CH) or
-- auxiliaries (AZ) of the company (its combo text), of one traffic head when
-- given, those on guard duty first, then by hours of the month (hours and
-- kilometres of the stages each one takes). Then the
-- period (Desde to Hasta) with the default state, the day states of the
-- company's staff in it, a count, and the company's limits and switches.
@include crew/_common/Candidatos_Servicio.sql;
SELECT upper(trim(coalesce(@Tipo, ''))) AS "@Tipo";
WITH Candidatos AS (
    SELECT p.Legajo, p.Empresa, p.Apellido || ', ' || p.Nombres AS Nombre, d.RegNac
      FROM Personal p LEFT JOIN PersonalDatos d ON d.Legajo = p.Legajo
     WHERE p.Empresa = @Emp AND p.Activo = 'S' AND p.Funcion = CASE @Tipo WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END
       AND (@Cab = '' OR p.Agencia = @Cab)),
Mes AS (
    SELECT ps.Legajo, sum((julianday(ps.Llegada) - julianday(ps.Fecha)) * 24) AS Horas, sum(ps.Kms) AS Kms
      FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId
     WHERE ps.Empresa = @Emp AND ps.Fecha >= @Ini AND ps.Fecha < @Fin AND s.Estado <> 'SE'
     GROUP BY ps.Legajo),
Previos AS (
    SELECT ps.Legajo, ps.ServicioId, ROW_NUMBER() OVER (PARTITION BY ps.Legajo ORDER BY ps.Llegada DESC) AS n
      FROM PersonalServicios ps
     WHERE ps.Empresa = @Emp AND ps.ServicioId <> @Id AND ps.Llegada <= @Sal AND ps.Llegada >= datetime(@Sal, '-10 days')),
Deja AS (
    SELECT v.Legajo, (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
                       WHERE s.ServicioId = v.ServicioId ORDER BY rp.Orden DESC LIMIT 1) AS Parada
      FROM Previos v WHERE v.n = 1),
Guardia AS (
    SELECT gp.Legajo, count(*) AS Cantidad FROM GuardiasPersonal gp
     WHERE gp.CierreFecha IS NULL AND gp.Desde <= @Sal AND gp.Hasta >= @Sal GROUP BY gp.Legajo)
SELECT c.Legajo AS "Legajo::int", c.Nombre AS "Nombre::varchar(80)",
       CASE WHEN @Tipo = 'AZ' OR c.RegNac IS NULL THEN '0' WHEN c.RegNac >= @Sal THEN '1' ELSE '2' END AS "Reg::char(1)",
       coalesce(g.Cantidad, 0) AS "Guardia::int",
       CAST(round(coalesce(m.Horas, 0)) AS INT) AS "Horas::int", CAST(round(coalesce(m.Kms, 0)) AS INT) AS "Kms::int",
       CASE WHEN d.Parada IS NOT NULL AND @Parada IS NOT NULL AND d.Parada <> @Parada THEN '1' ELSE '0' END
           AS "ResaltarCabeceras::char(1)",
       @VerC AS "VerificarConductor::char(1)", @VerA AS "VerificarAuxiliar::char(1)"
  FROM Candidatos c
  LEFT JOIN Mes m ON m.Legajo = c.Legajo
  LEFT JOIN Deja d ON d.Legajo = c.Legajo
  LEFT JOIN Guardia g ON g.Legajo = c.Legajo
 ORDER BY CASE WHEN coalesce(g.Cantidad, 0) > 0 THEN 0 ELSE 1 END, coalesce(m.Horas, 0), c.Nombre, c.Legajo;
SELECT date(@Ini) AS "FechaDesde::date", date(fecha(@Hasta)) AS "FechaHasta::date",
       coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1), '') AS "EstadoDefecto::varchar(30)";
SELECT e.Legajo AS "Legajo::int", p.Empresa AS "Emp::char(3)", CAST(strftime('%d', e.Fecha) AS INT) AS "Dia::int",
       pe.Color AS "Color::int", e.Estado AS "Estado::char(2)", pe.Descripcion AS "DescEstado::varchar(30)"
  FROM PersonalEstadosDias e
  JOIN Personal p ON p.Legajo = e.Legajo
  JOIN PersonalEstados pe ON pe.Estado = e.Estado
 WHERE p.Empresa = @Emp AND pe.PorDefecto = 0 AND e.Fecha >= date(@Ini) AND e.Fecha < date(@Fin)
 ORDER BY e.Legajo, e.Fecha;
SELECT count(*) AS "Cantidad::int" FROM Personal WHERE Empresa = @Emp AND Activo = 'S';
@include crew/_common/Candidatos_Opciones.sql;
