-- Distribuciones_Butacas_Alta2(@Empresa, @Distribucion, @Piso, @Fila, @Columna, @Texto, @Color, @Calidad)
-- One cell of the seat map being saved into the session's cell rows (a cell
-- sent twice keeps the last one). Deck 'A' is the upper or only deck, any
-- other the lower one; an empty class is none.
@include seats/_common/DistribucionesButacasTmp.sql;
SELECT 'Celda de plano inválida: fila ' || coalesce(@Fila, '') || ', columna ' || coalesce(@Columna, '')
           AS "@raiserror"
 WHERE trim(coalesce(@Fila, '')) = '' OR trim(@Fila) GLOB '*[^0-9]*' OR CAST(@Fila AS INTEGER) < 1
    OR trim(coalesce(@Columna, '')) = '' OR trim(@Columna) GLOB '*[^0-9]*' OR CAST(@Columna AS INTEGER) < 1
    OR trim(coalesce(@Color, '')) = '' OR trim(@Color) GLOB '*[^0-9]*'
    OR trim(coalesce(@Texto, '')) = '';
INSERT OR REPLACE INTO DistribucionesButacasTmp (Empresa, Distribucion, Piso, Fila, Columna, Texto, Color, Calidad)
VALUES (trim(@Empresa), trim(@Distribucion), CASE WHEN upper(trim(@Piso)) = 'A' THEN 'A' ELSE 'B' END,
        CAST(@Fila AS INTEGER), CAST(@Columna AS INTEGER), @Texto, CAST(@Color AS INTEGER),
        nullif(trim(coalesce(@Calidad, '')), ''));
