-- Personal_Conductores_PreAsig_Gri(@Empresa, @Tipo, @Fecha, @Servicio, @EmpresaServicio, @Desde, @Hasta)
-- Candidates for pre-assigning a role of a service over the days Desde to
-- Hasta: the active drivers (Tipo CH) or auxiliaries (AZ) of the company
-- (its combo text), fewest hours on services in those days first, with
-- their licence state. Then the default state with the days, and the day
-- states of the company's staff in them.
SELECT '' AS "@Cabecera", 0 AS "@Parejas";
@include crew/_common/Candidatos_Servicio.sql;
SELECT upper(trim(coalesce(@Tipo, ''))) AS "@Tipo";
WITH Candidatos AS (
    SELECT p.Legajo, p.Apellido || ', ' || p.Nombres AS Nombre, d.RegNac
      FROM Personal p LEFT JOIN PersonalDatos d ON d.Legajo = p.Legajo
     WHERE p.Empresa = @Emp AND p.Activo = 'S' AND p.Funcion = CASE @Tipo WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END),
Horas AS (
    SELECT ps.Legajo, sum((julianday(ps.Llegada) - julianday(ps.Fecha)) * 24) AS Horas
      FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId
     WHERE ps.Empresa = @Emp AND ps.Fecha >= @Ini AND ps.Fecha < @Fin AND s.Estado <> 'SE'
     GROUP BY ps.Legajo)
SELECT c.Legajo AS "Legajo::int", c.Nombre AS "Nombre::varchar(80)",
       CASE WHEN @Tipo = 'AZ' OR c.RegNac IS NULL THEN '0' WHEN c.RegNac >= @Sal THEN '1' ELSE '2' END AS "Reg::char(1)",
       CAST(round(coalesce(h.Horas, 0)) AS INT) AS "Horas::int",
       @VerC AS "VerificarConductor::char(1)", @VerA AS "VerificarAuxiliar::char(1)"
  FROM Candidatos c LEFT JOIN Horas h ON h.Legajo = c.Legajo
 WHERE @Tipo IN ('CH', 'AZ')
 ORDER BY coalesce(h.Horas, 0), c.Nombre, c.Legajo;
@include crew/_common/Candidatos_Dias.sql;
