-- Personal_Conductores_Asig_Gri3(@Empresa, @Tipo, @Fecha, @Servicio, @EmpresaServicio)
-- Candidates for one seat of a service: the active drivers (Tipo CH) or
-- auxiliaries (AZ) of the company (its combo text), by name, with the
-- services each one has in the days around the departure. Then those days
-- and the day states of the listed staff in them, by file number.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp", upper(trim(coalesce(@Tipo, ''))) AS "@Tipo",
       fecha(@Fecha) AS "@Sal";
@include crew/_common/Asiento_Dias.sql;
SELECT p.Legajo AS "Legajo::int", p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(80)",
       (SELECT count(*) FROM PersonalServicios ps
         WHERE ps.Legajo = p.Legajo AND ps.Empresa = p.Empresa AND ps.Fecha >= @Ini AND ps.Fecha < @Fin) AS "Servicios::int"
  FROM Personal p
 WHERE p.Empresa = @Emp AND p.Activo = 'S' AND @Tipo IN ('CH', 'AZ')
   AND p.Funcion = CASE @Tipo WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END
 ORDER BY p.Apellido, p.Nombres, p.Legajo;
@include crew/_common/Asiento_DiasRespuesta.sql;
SELECT e.Legajo AS "Legajo::int", CAST(strftime('%d', e.Fecha) AS INT) AS "Dia::int",
       pe.Color AS "Color::int", e.Estado AS "Estado::char(2)"
  FROM PersonalEstadosDias e
  JOIN Personal p ON p.Legajo = e.Legajo
  JOIN PersonalEstados pe ON pe.Estado = e.Estado
 WHERE p.Empresa = @Emp AND pe.PorDefecto = 0 AND e.Fecha >= @Ini AND e.Fecha < @Fin
 ORDER BY e.Legajo, e.Fecha;
