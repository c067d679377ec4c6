-- The cash movements of company @Empresa and agency @Agencia (codes or
-- "code name" texts) between @FechaDesde and @FechaHasta ('mm/dd/yyyy hh:nn')
-- in payment form @FormaPago (a combo text; empty: every form): the entries
-- of the agency's account whose type moves the agency's cash, signed.
SELECT codigo(@Empresa) AS "@E", codigo(upper(@Agencia)) AS "@A", codigo(upper(@FormaPago)) AS "@F",
       fecha(@FechaDesde) AS "@Desde", fecha(@FechaHasta) AS "@Hasta";
SELECT c.Empresa, c.Agencia, c.MovimientoId AS Orden, strftime('%d/%m/%Y %H:%M', c.Fecha) AS Fecha,
       c.FormaPago AS "Forma Pago", coalesce(f.Descripcion, '') AS "Descripción", c.Tipo,
       t.Descripcion AS Movimiento, c.Comentario, c.Usuario, coalesce(c.CierreCaja, '') AS CierreCaja,
       CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END AS "Importe::numeric(18,2)"
  FROM Agencias_CtaCte c
  JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
  LEFT JOIN FormasPago f ON f.Empresa = c.Empresa AND f.Forma = c.FormaPago
 WHERE c.Empresa = @E AND c.Agencia = @A AND t.CajaAgencia = 1
   AND c.Fecha BETWEEN @Desde AND @Hasta AND (@F = '' OR c.FormaPago = @F)
 ORDER BY c.Fecha, c.MovimientoId;
