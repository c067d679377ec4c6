-- The service a pre-assignment of one picked day is for: the service of
-- company @EmpresaServicio (a code or a combo text) and code @Servicio that
-- leaves between @DiaDesde and @DiaHasta, as @Dia (the regular one before a
-- reinforcement). Refuses a day without one, one that has left, and, unless
-- @FueraLinea, stages @Desde to @Hasta that are no stages of it.
@include crew/_common/Preasignar_Dia.sql;
SELECT 1 AS "@refuse", 'No hay servicio ' || @Cod || ' el ' || strftime('%d/%m/%Y', @DiaIni) AS "@message"
 WHERE @Dia = 0;
SELECT 2 AS "@refuse", 'El servicio ' || @Cod || ' del ' || strftime('%d/%m/%Y %H:%M', Fecha) || ' ya salió' AS "@message"
  FROM Servicios WHERE ServicioId = @Dia AND Fecha <= getdate();
SELECT 3 AS "@refuse", 'No seleccionó un tramo válido para el servicio del ' || strftime('%d/%m/%Y', @DiaIni) AS "@message"
 WHERE @FueraLinea = 0
   AND (@Desde IS NULL OR @Hasta IS NULL OR @Hasta < @Desde
        OR (SELECT count(*) FROM ServiciosTramos WHERE ServicioId = @Dia AND Orden IN (@Desde, @Hasta))
           < CASE WHEN @Desde = @Hasta THEN 1 ELSE 2 END);
