-- Embarcados_Parametros_Columnas_Tmp_Alta(@Columna, @Orden, @Visible, @Opcional)
-- One column of the session's batch: its name, position and whether it is
-- shown and may be hidden ("1" or not).
@include passengers/_common/EmbarcadosParametrosTmp.sql;
INSERT INTO EmbarcadosParametrosTmp (Columna, Orden, Visible, Opcional)
VALUES (trim(coalesce(@Columna, '')), CAST(trim(coalesce(@Orden, '')) AS INT), trim(coalesce(@Visible, '')) = '1',
        trim(coalesce(@Opcional, '')) = '1');
