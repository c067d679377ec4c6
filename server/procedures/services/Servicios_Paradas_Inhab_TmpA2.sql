-- Servicios_Paradas_Inhab_TmpA2(@Empresa, @Servicio, @Fecha, @Origen, @Destino, @Libre1, @Libre2, @Usuario, @Numero, @Tiempo, @Grupo, @TiempoTipo, @TiempoCantidad)
-- One section to close, into the session's temporary rows: origin and
-- destination stop codes, the agency group ('0' every agency) and the
-- release time (quantity and unit D, H or M) before the departure. The
-- two free arguments and @Tiempo (the dialog's release field) are kept.
@include services/_common/ServiciosParadasInhabTmp.sql;
SELECT 'La unidad del tiempo de liberación debe ser D, H o M' AS "@raiserror"
 WHERE upper(trim(coalesce(@TiempoTipo, ''))) NOT IN ('D', 'H', 'M');
SELECT 'La cantidad del tiempo de liberación no es un número' AS "@raiserror"
 WHERE CAST(CAST(trim(coalesce(@TiempoCantidad, '')) AS INT) AS TEXT) <> trim(coalesce(@TiempoCantidad, ''));
INSERT INTO ServiciosParadasInhabTmp (Numero, Empresa, Servicio, Fecha, Origen, Destino, Usuario, Tiempo, Grupo,
                                      TiempoTipo, TiempoCantidad)
VALUES (CAST(trim(coalesce(@Numero, '0')) AS INT), codigo(@Empresa), trim(coalesce(@Servicio, '')), fecha(@Fecha),
        trim(coalesce(@Origen, '')), trim(coalesce(@Destino, '')), trim(coalesce(@Usuario, '')),
        trim(coalesce(@Tiempo, '')), CASE WHEN trim(coalesce(@Grupo, '')) = '' THEN '0' ELSE trim(@Grupo) END,
        upper(trim(@TiempoTipo)), CAST(trim(@TiempoCantidad) AS INT));
