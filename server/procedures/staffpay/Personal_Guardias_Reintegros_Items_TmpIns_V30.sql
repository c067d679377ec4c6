-- Personal_Guardias_Reintegros_Items_TmpIns_V30(@Empresa, @Item, @GuardiasPersonalId)
-- One guard-shift entry of the guard voucher being saved.
@include staffpay/_common/GuardiasReintegrosItemsTmp.sql;
INSERT INTO GuardiasReintegrosItemsTmp (Empresa, Item, GuardiasPersonalId)
VALUES (trim(coalesce(@Empresa, '')), CAST(nullif(trim(coalesce(@Item, '')), '') AS INT),
        CAST(nullif(trim(coalesce(@GuardiasPersonalId, '')), '') AS INT));
