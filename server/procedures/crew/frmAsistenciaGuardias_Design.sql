-- frmAsistenciaGuardias_Design(@Empresa, @Legajo, @Agencia)
-- The attendance window's companies (for the control loader), then the
-- workstation's traffic office.
@include crew/_common/Guardias_Conductor_Design.sql;
