-- Personal_CtaCte2_Gri2(@Empresa, @EmpresaLegajo, @Legajo, @Desde, @Hasta, @Movimiento)
-- A person's current account in a company between two dates, optionally of
-- one movement type: debit (types that add), credit and the running balance
-- from the first movement of the account. @Hasta's minute is whole (23:59
-- takes the day's last seconds). Rows of one day stand in the order they were
-- entered, so a settlement never comes before the payment it settles.
SELECT codigo(@Empresa) AS "@E", codigo(@EmpresaLegajo) AS "@PE", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL",
       fecha(@Desde) AS "@D", fecha(@Hasta) AS "@H", codigo(@Movimiento) AS "@M";
SELECT Fecha, Movimiento, Descripcion, Comentario, Reintegro, Debe AS "Debe::money", Haber AS "Haber::money",
       Saldo AS "Saldo::money", Usuario
  FROM (SELECT c.Id, c.Fecha AS Orden, strftime('%d/%m/%Y', c.Fecha) AS Fecha, c.Movimiento, m.Descripcion, c.Comentario,
               coalesce(printf('%d', c.Reintegro), '') AS Reintegro,
               printf('%.2f', CASE WHEN m.Suma = '1' THEN c.Importe ELSE 0 END) AS Debe,
               printf('%.2f', CASE WHEN m.Suma = '1' THEN 0 ELSE c.Importe END) AS Haber,
               printf('%.2f', sum(CASE WHEN m.Suma = '1' THEN c.Importe ELSE -c.Importe END)
                                 OVER (ORDER BY date(c.Fecha), c.Id ROWS UNBOUNDED PRECEDING)) AS Saldo,
               c.Usuario
          FROM Personal_CtaCte c JOIN Personal_Movimientos m ON m.Empresa = c.Empresa AND m.Codigo = c.Movimiento
         WHERE c.Empresa = @E AND c.EmpresaLegajo = @PE AND c.Legajo = @PL AND c.Fecha < datetime(@H, '+1 minute'))
 WHERE Orden >= @D AND (@M = '' OR Movimiento = @M)
 ORDER BY date(Orden), Id;
