-- Personal_Reintegros_Buscar_Gri4(@Empresa, @FechaDesde, @FechaHasta, @ServicioDesde, @ServicioHasta, @NumeroDesde, @NumeroHasta, @Anulados, @Pagados, @Agencia, @Horas)
-- The vouchers of a company by issue date, service departure and number;
-- a range sent as two empty texts is not used.
@include staffpay/_common/ValesFiltros.sql;
SELECT codigo(@Empresa) AS "@E", NULL AS "@SId", NULL AS "@PE", NULL AS "@PL",
       fecha(@FechaDesde) AS "@FD", coalesce(fecha(@FechaHasta), '9999') AS "@FH",
       fecha(@ServicioDesde) AS "@SD", coalesce(fecha(@ServicioHasta), '9999') AS "@SH",
       CAST(nullif(trim(coalesce(@NumeroDesde, '')), '') AS INT) AS "@ND",
       coalesce(CAST(nullif(trim(coalesce(@NumeroHasta, '')), '') AS INT), 2147483647) AS "@NH";
SELECT CASE WHEN @ND < 1 THEN NULL ELSE @ND END AS "@ND";
@include staffpay/_common/ValesGrilla.sql;
