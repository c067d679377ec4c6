-- One row of the seat-move batch into ServiciosRevoleoTmp, from the
-- seventeen arguments of the row procedures (@Empresa1 ... @Item).
@include seats/_common/ServiciosRevoleoTmp.sql;
INSERT INTO ServiciosRevoleoTmp
VALUES (trim(coalesce(@Empresa1, '')), CAST(trim(coalesce(@Numero, '0')) AS INT), trim(coalesce(@Tipo, '')),
        trim(coalesce(@Empresa, '')), fecha(@FechaServicio), trim(coalesce(@CodigoServicio, '')),
        CAST(trim(coalesce(@Butaca, '0')) AS INT),
        trim(coalesce(@EmpresaCarga, '')), fecha(@FechaServicioCarga), trim(coalesce(@CodigoServicioCarga, '')),
        CAST(trim(coalesce(@ButacaOriginal, '0')) AS INT),
        trim(coalesce(@Origen, '')), trim(coalesce(@Destino, '')), trim(coalesce(@OrigenOriginal, '')),
        trim(coalesce(@DestinoOriginal, '')), fecha(@EmbOriginal), CAST(trim(coalesce(@Item, '0')) AS INT));
