-- Modelos_Periodos_Alta_tmp(@Empresa, @Modelo, @Anio, @Mes01, @Mes02, @Mes03, @Mes04, @Mes05, @Mes06, @Mes07, @Mes08, @Mes09, @Mes10, @Mes11, @Mes12)
-- A batch row: the day marks of one calendar year of a model (31 "0"/"1" per
-- month) for the session's period rows, which the applying call at the end
-- of the same batch takes and clears.
@include planning/_common/ModelosPeriodosTmp.sql;
SELECT codigo(@Empresa) AS "@E",
       trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT 'Año del calendario inválido' AS "@raiserror"
 WHERE NOT trim(coalesce(@Anio, '')) GLOB '[12][0-9][0-9][0-9]';
SELECT 'Marcas del calendario inválidas para el año ' || @Anio AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM (SELECT @Mes01 AS c UNION ALL SELECT @Mes02 UNION ALL SELECT @Mes03 UNION ALL SELECT @Mes04
                              UNION ALL SELECT @Mes05 UNION ALL SELECT @Mes06 UNION ALL SELECT @Mes07 UNION ALL SELECT @Mes08
                              UNION ALL SELECT @Mes09 UNION ALL SELECT @Mes10 UNION ALL SELECT @Mes11 UNION ALL SELECT @Mes12)
                WHERE c IS NULL OR length(c) <> 31 OR c GLOB '*[^01]*');
DELETE FROM ModelosPeriodosTmp WHERE Empresa = @E AND Modelo = @Codigo AND Anio = CAST(trim(@Anio) AS INT);
INSERT INTO ModelosPeriodosTmp (Empresa, Modelo, Anio, Mes01, Mes02, Mes03, Mes04, Mes05, Mes06, Mes07, Mes08, Mes09,
                                Mes10, Mes11, Mes12)
VALUES (@E, @Codigo, CAST(trim(@Anio) AS INT),
        @Mes01, @Mes02, @Mes03, @Mes04, @Mes05, @Mes06, @Mes07, @Mes08, @Mes09, @Mes10, @Mes11, @Mes12);
