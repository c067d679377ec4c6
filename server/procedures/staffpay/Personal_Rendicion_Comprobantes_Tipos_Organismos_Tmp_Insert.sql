-- Personal_Rendicion_Comprobantes_Tipos_Organismos_Tmp_Insert(@ComprobanteId, @OrganismoId, @Usuario)
-- One road authority ticked for a receipt type.
@include staffpay/_common/ComprobantesOrganismosTmp.sql;
INSERT INTO ComprobantesOrganismosTmp (ComprobanteId, OrganismoId, Usuario)
VALUES (CAST(nullif(trim(coalesce(@ComprobanteId, '')), '') AS INT), CAST(nullif(trim(coalesce(@OrganismoId, '')), '') AS INT),
        upper(@Usuario));
