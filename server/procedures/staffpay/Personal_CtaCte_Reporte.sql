-- Personal_CtaCte_Reporte(@Empresa, @EmpresaLegajo, @Legajo, @Desde, @Hasta)
-- The rows of the printed current account: every type of the range.
SELECT codigo(@Empresa) AS "@E", codigo(@EmpresaLegajo) AS "@PE", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL",
       fecha(@Desde) AS "@D", fecha(@Hasta) AS "@H";
SELECT Fecha, Movimiento, Descripcion, Comentario, Debe, Haber, Saldo
  FROM (SELECT c.Id, c.Fecha AS Orden, strftime('%d/%m/%Y', c.Fecha) AS Fecha, c.Movimiento, m.Descripcion, c.Comentario,
               CASE WHEN m.Suma = '1' THEN c.Importe ELSE 0 END AS Debe,
               CASE WHEN m.Suma = '1' THEN 0 ELSE c.Importe END AS Haber,
               sum(CASE WHEN m.Suma = '1' THEN c.Importe ELSE -c.Importe END) OVER (ORDER BY c.Fecha, c.Id ROWS UNBOUNDED PRECEDING) AS Saldo
          FROM Personal_CtaCte c JOIN Personal_Movimientos m ON m.Empresa = c.Empresa AND m.Codigo = c.Movimiento
         WHERE c.Empresa = @E AND c.EmpresaLegajo = @PE AND c.Legajo = @PL AND c.Fecha <= @H)
 WHERE Orden >= @D
 ORDER BY Orden, Id;
