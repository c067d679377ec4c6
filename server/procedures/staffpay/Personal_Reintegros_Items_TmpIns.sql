-- Personal_Reintegros_Items_TmpIns(@Empresa, @Item, @EmpresaServicio, @Servicio, @FechaServicio, @IR, @FR, @Desde, @Hasta, @Salida, @Llegada, @Plantilla)
-- One section of the voucher being saved, into the session's table.
@include staffpay/_common/ReintegrosItemsTmp.sql;
INSERT INTO ReintegrosItemsTmp (Empresa, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Desde, Hasta, Salida, Llegada, Plantilla)
VALUES (trim(coalesce(@Empresa, '')), CAST(@Item AS INT), trim(coalesce(@EmpresaServicio, '')), trim(coalesce(@Servicio, '')),
        fecha(@FechaServicio), trim(coalesce(@IR, '0')), trim(coalesce(@FR, '0')), coalesce(@Desde, ''), coalesce(@Hasta, ''),
        fecha(@Salida), fecha(@Llegada), trim(coalesce(@Plantilla, '')));
