-- Unidades_Alarmas_Marcar_Vistas(@Empresa, @Usuario)
-- Marks seen the company's bus alarms raised for the user.
@include shell/_common/Usuario_Sesion.sql;
UPDATE UnidadesAlarmas SET Vista = 1
 WHERE Empresa = codigo(@Empresa) AND upper(Usuario) = upper(@UsuarioSesion);
