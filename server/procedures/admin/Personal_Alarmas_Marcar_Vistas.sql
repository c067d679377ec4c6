-- Personal_Alarmas_Marcar_Vistas(@Empresa, @Usuario)
-- Marks seen the company's staff alarms raised for the user.
@include shell/_common/Usuario_Sesion.sql;
UPDATE PersonalAlarmas SET Vista = 1
 WHERE Empresa = codigo(@Empresa) AND upper(Usuario) = upper(@UsuarioSesion);
