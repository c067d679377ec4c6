-- Modelos_PreVincular_Agencias_Stock_Validar(@Empresa, @Modelo1, @Modelo2)
-- Whether models @Modelo1 and @Modelo2 can be pre-linked anew (the checks
-- Modelos_PreVincular_Agencias_Stock_ABM makes). One Error/Mensaje row.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo1, '')) AS "@M1", trim(coalesce(@Modelo2, '')) AS "@M2",
       0 AS "@Id", 1 AS "@Validar";
@include planning/_common/PreVinculoModelos.sql;
SELECT 0 AS Error, '' AS Mensaje;
