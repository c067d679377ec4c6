-- Unidades_Alarmas_Marcar_Vistas(@Empresa, @Usuario)
-- Marks seen the company's bus alarms raised for the user.
UPDATE UnidadesAlarmas SET Vista = 1
 WHERE Empresa = codigo(@Empresa) AND upper(Usuario) = upper(trim(coalesce(@Usuario, '')));
