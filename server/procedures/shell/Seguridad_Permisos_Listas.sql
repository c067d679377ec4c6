-- Seguridad_Permisos_Listas(@Modulo)
SELECT SubSistema, Accion FROM Seguridad_Permisos
 WHERE Modulo = @Modulo ORDER BY SubSistema, Accion;
