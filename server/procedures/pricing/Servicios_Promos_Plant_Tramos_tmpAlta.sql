-- Servicios_Promos_Plant_Tramos_tmpAlta(@Empresa, @Origen, @Destino, @Calidad, @FPago, @PromoValor, @PromoTipo, @IdaVueltaValor, @IdaVueltaTipo, @IdaVueltaSent, @AbiertoValor, @AbiertoTipo, @RedondeoTipo, @RedondeoCantidad)
-- Adds (or replaces) one promoted stretch of the template being saved to the
-- session's rows. Kinds are "T", "$" or "%"; the round trip's direction
-- "I", "V" or "A"; values are amounts with "." as decimal point.
@include pricing/_common/PromosTramosTmp.sql;
SELECT upper(trim(coalesce(@PromoTipo, ''))) AS "@TP", upper(trim(coalesce(@IdaVueltaTipo, ''))) AS "@TIV",
       upper(trim(coalesce(@IdaVueltaSent, ''))) AS "@SIV", upper(trim(coalesce(@AbiertoTipo, ''))) AS "@TA",
       trim(coalesce(@Origen, '')) AS "@O", trim(coalesce(@Destino, '')) AS "@D", trim(coalesce(@Calidad, '')) AS "@Q";
SELECT 'Tramo sin origen, destino o calidad' AS "@raiserror" WHERE @O = '' OR @D = '' OR @Q = '';
SELECT 'Tipo de valor inválido en el tramo ' || @O || '-' || @D || ' ' || @Q AS "@raiserror"
 WHERE @TP NOT IN ('T', '$', '%') OR @TIV NOT IN ('T', '$', '%') OR @TA NOT IN ('T', '$', '%');
SELECT 'Sentido de ida y vuelta inválido en el tramo ' || @O || '-' || @D || ' ' || @Q AS "@raiserror"
 WHERE @SIV NOT IN ('I', 'V', 'A');
SELECT 'Valor inválido en el tramo ' || @O || '-' || @D || ' ' || @Q AS "@raiserror"
 WHERE NOT (trim(coalesce(@PromoValor, '')) GLOB '*[0-9]*' AND trim(coalesce(@IdaVueltaValor, '')) GLOB '*[0-9]*'
            AND trim(coalesce(@AbiertoValor, '')) GLOB '*[0-9]*')
    OR trim(coalesce(@PromoValor, '')) || trim(coalesce(@IdaVueltaValor, '')) || trim(coalesce(@AbiertoValor, ''))
       GLOB '*[^0-9.-]*';
INSERT OR REPLACE INTO PromosTramosTmp (Empresa, Origen, Destino, Calidad, FPago, PromoValor, PromoTipo, IdaVueltaValor,
                                        IdaVueltaTipo, IdaVueltaSent, AbiertoValor, AbiertoTipo, RedondeoTipo,
                                        RedondeoCantidad)
VALUES (codigo(@Empresa), @O, @D, @Q, trim(coalesce(@FPago, '')), CAST(trim(@PromoValor) AS REAL), @TP,
        CAST(trim(@IdaVueltaValor) AS REAL), @TIV, @SIV, CAST(trim(@AbiertoValor) AS REAL), @TA,
        CAST(coalesce(nullif(trim(coalesce(@RedondeoTipo, '')), ''), '1') AS INT),
        CAST(coalesce(nullif(replace(replace(trim(coalesce(@RedondeoCantidad, '')), '$', ''), ',', ''), ''), '0') AS REAL));
