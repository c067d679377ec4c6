-- Personal_Reintegros_Legajo_Gri4(@Empresa, @Legajo, @Desde, @Hasta, @Anulados, @Pagados, @Agencia, @Horas)
-- The vouchers of one person (employing company and file number) issued
-- between two dates, of every company.
@include staffpay/_common/ValesFiltros.sql;
SELECT NULL AS "@E", NULL AS "@SId", codigo(@Empresa) AS "@PE",
       coalesce(CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT), -1) AS "@PL",
       coalesce(fecha(@Desde), '0000') AS "@FD", coalesce(fecha(@Hasta), '9999') AS "@FH",
       NULL AS "@SD", NULL AS "@SH", NULL AS "@ND", NULL AS "@NH";
@include staffpay/_common/ValesGrilla.sql;
