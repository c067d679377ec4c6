-- Personal_Guardias_Reintegros_Buscar_Gri(@Empresa, @FechaDesde, @FechaHasta, @GuardiaDesde, @GuardiaHasta, @NumeroDesde, @NumeroHasta, @Anulados, @Pagados, @Agencia, @Horas)
-- The guard vouchers of a company by voucher date, guard-shift date and number range.
SELECT codigo(@Empresa) AS "@E", NULL AS "@PE", NULL AS "@PL",
       fecha(@FechaDesde) AS "@FD", fecha(@FechaHasta) AS "@FH", fecha(@GuardiaDesde) AS "@GD", fecha(@GuardiaHasta) AS "@GH",
       CAST(nullif(trim(coalesce(@NumeroDesde, '')), '') AS INT) AS "@ND", CAST(nullif(trim(coalesce(@NumeroHasta, '')), '') AS INT) AS "@NH",
       trim(coalesce(@Anulados, '0')) AS "@Anul", trim(coalesce(@Pagados, '0')) AS "@Pag", codigo(@Agencia) AS "@Ag",
       CAST(coalesce(nullif(trim(@Horas), ''), '0') AS INT) AS "@Hs";
@include staffpay/_common/ValesGuardiaGrilla.sql;
