-- Fails unless @Desde to @Hasta names stages of service @Id.
SELECT 'No seleccionó un tramo válido' AS "@raiserror"
 WHERE @Desde IS NULL OR @Hasta IS NULL OR @Hasta < @Desde
    OR NOT EXISTS (SELECT 1 FROM ServiciosTramos WHERE ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta);
