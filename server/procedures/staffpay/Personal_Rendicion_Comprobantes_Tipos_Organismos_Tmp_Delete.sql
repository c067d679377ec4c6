-- Personal_Rendicion_Comprobantes_Tipos_Organismos_Tmp_Delete()
-- Clears the session's ticked road authorities.
@include staffpay/_common/ComprobantesOrganismosTmp.sql;
DELETE FROM ComprobantesOrganismosTmp;
