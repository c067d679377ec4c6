-- frmChoferesPreAsignar_Design(@Empresa, @Legajo, @EmpresaServicio, @CodigoCamino, @Servicio, @Fecha)
-- Design procedure of the crew pre-assignment window: the days after the
-- departure up to which the service's company allows pre-assignment; the
-- companies of the user's staff; the stages of the service with their
-- pre-assigned crew.
@include crew/_common/Servicio_Fechado.sql;
SELECT coalesce((SELECT MaxDiasPreasignado FROM PersonalAsignacionOpciones WHERE Empresa = @EmpS), 30)
       AS "MaxDiasPreasignado::int";
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", @EmpS AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
@include crew/_common/Tramos_Preasignados.sql;
