-- Seguridad_Permisos_Personal3(@Empresa, @Legajo, @Modulo)
SELECT p.SubSistema, p.Accion FROM Seguridad_PermisosPersonal p
 WHERE p.Empresa = @Empresa AND p.Legajo = CAST(trim(@Legajo) AS INTEGER) AND p.Modulo = @Modulo
 ORDER BY p.SubSistema, p.Accion;
