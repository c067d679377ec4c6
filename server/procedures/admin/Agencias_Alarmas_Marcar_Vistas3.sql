-- Agencias_Alarmas_Marcar_Vistas3(@Empresa, @Usuario, @AgenciaAdministradora, @EmpresaSesion, @LegajoSesion)
-- Marks seen the company's agency alarms raised for the user (of the
-- administrating agency, when one is given).
@include shell/_common/Usuario_Sesion.sql;
UPDATE AgenciasAlarmas SET Vista = 1
 WHERE Empresa = codigo(@Empresa) AND upper(Usuario) = upper(@UsuarioSesion)
   AND (trim(coalesce(@AgenciaAdministradora, '')) = '' OR Administradora = codigo(@AgenciaAdministradora));
