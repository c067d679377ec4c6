-- Personal_Guardias_Reintegros_Legajo_Gri(@EmpresaLegajo, @Legajo, @FechaDesde, @FechaHasta, @Anulados, @Pagados, @Agencia, @Horas)
-- The guard vouchers of one staff member by voucher date.
SELECT '' AS "@E", trim(coalesce(@EmpresaLegajo, '')) AS "@PE", CAST(coalesce(nullif(trim(coalesce(@Legajo, '')), ''), '-1') AS INT) AS "@PL",
       fecha(@FechaDesde) AS "@FD", fecha(@FechaHasta) AS "@FH", NULL AS "@GD", NULL AS "@GH", NULL AS "@ND", NULL AS "@NH",
       trim(coalesce(@Anulados, '0')) AS "@Anul", trim(coalesce(@Pagados, '0')) AS "@Pag", codigo(@Agencia) AS "@Ag",
       CAST(coalesce(nullif(trim(@Horas), ''), '0') AS INT) AS "@Hs";
@include staffpay/_common/ValesGuardiaGrilla.sql;
