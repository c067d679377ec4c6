-- Personal_Reintegros_Servicio_Gri5(@Empresa, @Servicio, @Fecha, @Anulados, @Pagados, @Agencia, @Horas)
-- The vouchers of one dated service.
@include staffpay/_common/ValesFiltros.sql;
SELECT codigo(@Empresa) AS "@E",
       (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(@Servicio)
           AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))) AS "@SId",
       NULL AS "@PE", NULL AS "@PL", NULL AS "@FD", NULL AS "@FH", NULL AS "@SD", NULL AS "@SH", NULL AS "@ND", NULL AS "@NH";
SELECT coalesce(@SId, -1) AS "@SId";
@include staffpay/_common/ValesGrilla.sql;
