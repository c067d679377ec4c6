-- Agencias_CtaCte_Trafico_Reporte(@Empresa, @Agencia, @FechaDesde, @FechaHasta)
-- The listing of a traffic agency's current account between two days
-- ("dd/mm/yyyy"), the movements with their running balance.
@include operations/_common/CuentaAgenciaPeriodo.sql;
SELECT strftime('%d/%m/%Y', c.Fecha) AS Fecha, c.MovimientoId AS Orden, c.Tipo AS Codigo,
       t.Descripcion AS Movimiento, c.Comentario,
       CASE WHEN t.Suma = 1 THEN 0 ELSE c.Importe END AS "Debe::numeric(18,2)",
       CASE WHEN t.Suma = 1 THEN c.Importe ELSE 0 END AS "Haber::numeric(18,2)",
       round(@Anterior + sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END)
                             OVER (ORDER BY c.Fecha, c.MovimientoId), 2) AS "Saldo::numeric(18,2)"
  FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
 WHERE c.Empresa = @E AND c.Agencia = @A AND t.CtaCte = 1 AND date(c.Fecha) BETWEEN @Desde AND @Hasta
 ORDER BY c.Fecha, c.MovimientoId;
