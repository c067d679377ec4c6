-- Servicios_Promociones_Fechas_Alta(@Empresa, @Servicio, @Fecha)
-- A batch row: one day (departure "mm/dd/yyyy hh:nn") the discounts and payment
-- forms of the same batch apply to.
@include pricing/_common/ServiciosPromocionesFechasTmp.sql;
SELECT 'Fecha inválida' AS "@raiserror" WHERE fecha(trim(coalesce(@Fecha, ''))) IS NULL;
INSERT INTO ServiciosPromocionesFechasTmp (Empresa, Servicio, Fecha)
VALUES (codigo(@Empresa), trim(coalesce(@Servicio, '')), fecha(trim(@Fecha)));
