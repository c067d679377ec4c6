-- frmChoferesParejas_Design4(@Empresa, @EmpresaSesion, @LegajoSesion)
-- Design procedure of the fixed-pairs dialog, each set after the name of the
-- control it fills: the companies the user may choose and the stored pairs
-- of the company (its combo text), one row per pair in pair order.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp";
SELECT 'cmbEmpresas' AS NombreControl;
SELECT @EmpresaSesion AS "@EmpresaUsuario", @LegajoSesion AS "@LegajoUsuario", @Emp AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
SELECT 'grdParejas' AS NombreControl;
SELECT x.Pareja AS "Pareja::int",
       coalesce(h1.EmpresaLegajo, '') AS "Emp::char(3)", coalesce(CAST(h1.Legajo AS TEXT), '') AS "Legajo::varchar(10)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = h1.Legajo), '') AS "Conductor::varchar(80)",
       coalesce(h2.EmpresaLegajo, '') AS "Emp::char(3)", coalesce(CAST(h2.Legajo AS TEXT), '') AS "Legajo::varchar(10)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = h2.Legajo), '') AS "Conductor::varchar(80)"
  FROM (SELECT DISTINCT Pareja FROM PersonalParejas WHERE Empresa = @Emp) x
  LEFT JOIN PersonalParejas h1 ON h1.Empresa = @Emp AND h1.Pareja = x.Pareja AND h1.Mitad = 1
  LEFT JOIN PersonalParejas h2 ON h2.Empresa = @Emp AND h2.Pareja = x.Pareja AND h2.Mitad = 2
 ORDER BY x.Pareja;
SELECT 'FinAsignar' AS NombreControl;
