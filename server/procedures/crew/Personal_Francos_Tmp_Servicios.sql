-- Personal_Francos_Tmp_Servicios(@Empresa, @Mes, @Anio)
-- Read before a month calendar's batch is applied: the services assigned
-- to the people whose day the batch gives a state other than the default
-- one, and other than the state stored for that day, where the service
-- reaches that day as the staff diagram draws it (it leaves before the
-- day ends and arrives at or after its first minute; a suspended service
-- does not count). One row per day and service, by file number and day:
-- Legajo, Nombre, Fecha ('dd/mm/yyyy'), Estado and its Descripcion,
-- Servicio (company and code) and Salida ('dd/mm/yyyy hh:nn'). Writes
-- nothing.
@include crew/_common/PersonalFrancosTmp.sql;
@include crew/_common/Empresa_Estados.sql;
SELECT CAST(trim(coalesce(@Mes, '')) AS INT) AS "@M", CAST(trim(coalesce(@Anio, '')) AS INT) AS "@A";
SELECT printf('%04d-%02d-01', @A, @M) AS "@Ini";
SELECT date(@Ini, '+1 month') AS "@Fin";
SELECT t.Legajo AS "Legajo::varchar(10)", p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(80)",
       strftime('%d/%m/%Y', t.Fecha) AS "Fecha::varchar(10)", t.Estado AS "Estado::varchar(2)",
       e.Descripcion AS "Descripcion::varchar(30)", s.Empresa || ' ' || s.Servicio AS "Servicio::varchar(15)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Salida::varchar(16)"
  FROM (SELECT Legajo, Fecha, Estado, max(Orden) AS Orden FROM PersonalFrancosTmp
         WHERE Empresa = @Emp AND Fecha >= @Ini AND Fecha < @Fin GROUP BY Legajo, Fecha) t
  JOIN PersonalEstados e ON e.Estado = t.Estado AND e.PorDefecto = 0
  JOIN Personal p ON p.Legajo = CAST(t.Legajo AS INT)
  JOIN PersonalServicios ps ON ps.Legajo = p.Legajo
  JOIN Servicios s ON s.ServicioId = ps.ServicioId AND s.Estado <> 'SE'
 WHERE datetime(ps.Fecha) < datetime(t.Fecha, '+1 day') AND datetime(ps.Llegada) >= datetime(t.Fecha)
   AND NOT EXISTS (SELECT 1 FROM PersonalEstadosDias ed
                    WHERE ed.Legajo = p.Legajo AND date(ed.Fecha) = t.Fecha AND ed.Estado = t.Estado)
 ORDER BY p.Legajo, t.Fecha, s.Fecha;
