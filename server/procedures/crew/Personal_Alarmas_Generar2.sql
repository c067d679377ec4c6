-- Personal_Alarmas_Generar2(@Empresa, @Usuario)
-- Writes the company's staff alarms: every driving licence of an active
-- person expired or expiring within 30 days that has no alarm yet.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp";
INSERT OR IGNORE INTO PersonalAlarmas (Empresa, Legajo, Tipo, Vencimiento, Descripcion, Alta, Usuario)
SELECT p.Empresa, p.Legajo, 'RN', d.RegNac, 'Vence el registro nacional de conducir', getdate(), @UsuarioSesion
  FROM Personal p JOIN PersonalDatos d ON d.Legajo = p.Legajo
 WHERE p.Empresa = @Emp AND p.Activo = 'S' AND d.RegNac IS NOT NULL AND d.RegNac <= datetime(getdate(), '+30 days');
INSERT OR IGNORE INTO PersonalAlarmas (Empresa, Legajo, Tipo, Vencimiento, Descripcion, Alta, Usuario)
SELECT p.Empresa, p.Legajo, 'RP', d.RegPro, 'Vence el registro provincial de conducir', getdate(), @UsuarioSesion
  FROM Personal p JOIN PersonalDatos d ON d.Legajo = p.Legajo
 WHERE p.Empresa = @Emp AND p.Activo = 'S' AND d.RegPro IS NOT NULL AND d.RegPro <= datetime(getdate(), '+30 days');
