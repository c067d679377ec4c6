-- frmChoferesAsignar_Design(@Empresa, @Legajo, @EmpresaServicio, @CodigoCamino)
-- Design procedure of the single-seat driver assignment: the user's
-- assignment rights; the companies of the user's staff; the day states
-- with, last, their colour numbers.
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS";
SELECT CASE WHEN EXISTS (SELECT 1 FROM PersonalPermisosAsignacion
                          WHERE Empresa = trim(coalesce(@Empresa, '')) AND Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT)
                            AND Permiso = 'Solapado') THEN '1' ELSE '0' END AS "PermisoAsignarSolapado::char(1)",
       trim(coalesce(@CodigoCamino, '')) AS "CodigoCamino::varchar(10)";
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", nullif(@EmpS, '') AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
SELECT Estado AS "Estado::char(2)", Descripcion AS "Descripcion::varchar(30)", Color AS "Color::int"
  FROM PersonalEstados WHERE Anulado = 0 ORDER BY PorDefecto DESC, Estado;
