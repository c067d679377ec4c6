-- Seguridad_SubSistema_Lista(@Modulo)
SELECT SubSistema, Descripcion FROM Seguridad_SubSistemas
 WHERE Modulo = @Modulo ORDER BY SubSistema;
