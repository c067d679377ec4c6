-- Agencias_Cta_Grilla_Trafico(@Empresa, @Agencia, @FechaDesde, @FechaHasta)
-- The current account of a traffic agency with a company between two days
-- given as "dd/mm/yyyy": first the balance at the end of the last day, then
-- the movements with their debit, credit and running balance (which starts
-- from the balance before the first day). A type that adds credits.
@include operations/_common/CuentaAgenciaPeriodo.sql;
SELECT round(@Anterior + coalesce(sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END), 0), 2)
       AS "Saldo::numeric(18,2)"
  FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
 WHERE c.Empresa = @E AND c.Agencia = @A AND t.CtaCte = 1 AND date(c.Fecha) BETWEEN @Desde AND @Hasta;
SELECT strftime('%d/%m/%Y', c.Fecha) AS Fecha, c.MovimientoId AS Orden, c.Tipo AS Codigo,
       t.Descripcion AS "Movimiento::varchar(40)", c.Comentario, c.FormaPago AS "Forma de Pago",
       CASE WHEN t.Suma = 1 THEN 0 ELSE c.Importe END AS "Debe::numeric(18,2)",
       CASE WHEN t.Suma = 1 THEN c.Importe ELSE 0 END AS "Haber::numeric(18,2)",
       round(@Anterior + sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END)
                             OVER (ORDER BY c.Fecha, c.MovimientoId), 2) AS "Saldo::numeric(18,2)",
       c.Usuario
  FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
 WHERE c.Empresa = @E AND c.Agencia = @A AND t.CtaCte = 1 AND date(c.Fecha) BETWEEN @Desde AND @Hasta
 ORDER BY c.Fecha, c.MovimientoId;
