-- Personal_Reintegros_Items_TmpIns2(@Empresa, @Item, @EmpresaServicio, @Servicio, @FechaServicio, @IR, @FR, @Desde, @Hasta, @Salida, @Llegada, @Plantilla, @CierreVuelta)
-- One section of a readjusted voucher, with its close, into the session's tables.
@include staffpay/_common/ReintegrosItemsTmp.sql;
@include staffpay/_common/ReintegrosCierreTmp.sql;
INSERT INTO ReintegrosItemsTmp (Empresa, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Desde, Hasta, Salida, Llegada, Plantilla)
VALUES (trim(coalesce(@Empresa, '')), CAST(@Item AS INT), trim(coalesce(@EmpresaServicio, '')), trim(coalesce(@Servicio, '')),
        fecha(@FechaServicio), trim(coalesce(@IR, '0')), trim(coalesce(@FR, '0')), coalesce(@Desde, ''), coalesce(@Hasta, ''),
        fecha(@Salida), fecha(@Llegada), trim(coalesce(@Plantilla, '')));
INSERT OR REPLACE INTO ReintegrosCierreTmp (Item, CierreVuelta) VALUES (CAST(@Item AS INT), fecha(nullif(trim(coalesce(@CierreVuelta, '')), '')));
