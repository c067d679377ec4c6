-- Servicios_FueraLinea_PersonalPreasignado(@Empresa, @Servicio, @Fecha)
-- The crew pre-assigned to an off-line trip (the departure may be a date
-- alone): per role the company, name and file number of the person of the
-- latest open or confirmed pre-assignment; empty texts for a role without one.
SELECT @Empresa AS "@EmpresaServicio";
@include crew/_common/Servicio_FueraLinea.sql;
WITH Ultimas AS (
    SELECT p.Rol, p.Empresa, p.Nombre, p.Legajo,
           ROW_NUMBER() OVER (PARTITION BY p.Rol ORDER BY p.PreasignadoId DESC) AS n
      FROM PreasignacionesPersonal p
     WHERE p.ServicioId = @Id AND p.Estado IN ('00', '01'))
SELECT coalesce(c1.Empresa, '') AS "EmpresaC1::char(3)", coalesce(c1.Nombre, '') AS "Conductor1::varchar(80)",
       coalesce(CAST(c1.Legajo AS TEXT), '') AS "LegajoC1::varchar(10)",
       coalesce(c2.Empresa, '') AS "EmpresaC2::char(3)", coalesce(c2.Nombre, '') AS "Conductor2::varchar(80)",
       coalesce(CAST(c2.Legajo AS TEXT), '') AS "LegajoC2::varchar(10)",
       coalesce(az.Empresa, '') AS "EmpresaAZ::char(3)", coalesce(az.Nombre, '') AS "Azafata::varchar(80)",
       coalesce(CAST(az.Legajo AS TEXT), '') AS "LegajoAz::varchar(10)"
  FROM (SELECT 1) x
  LEFT JOIN Ultimas c1 ON c1.Rol = 'C1' AND c1.n = 1
  LEFT JOIN Ultimas c2 ON c2.Rol = 'C2' AND c2.n = 1
  LEFT JOIN Ultimas az ON az.Rol = 'AZ' AND az.n = 1;
