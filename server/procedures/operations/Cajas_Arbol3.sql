-- Cajas_Arbol3(@Agencia, @Usuario, @Numero)
-- The totals of a cash-box closing (-1 the preliminary) by payment form,
-- movement type and company; Total is the payment form's total, on each of its rows.
SELECT upper(trim(coalesce(@Agencia, ''))) AS "@Ag", upper(trim(coalesce(@Usuario, ''))) AS "@Us",
       CAST(trim(coalesce(@Numero, '0')) AS INT) AS "@Num";
@include operations/_common/Cajas_MovimientosAbiertos.sql;
SELECT m.FormaPago || ' ' || coalesce(f.Descripcion, '') AS Forma, m.Tipo || ' ' || t.Descripcion AS Tipo,
       m.Empresa, count(*) AS "Cantidad::int", round(sum(m.Importe), 2) AS "Importe::numeric(18,2)",
       round((SELECT sum(x.Importe) FROM CajaMovimientos x WHERE x.FormaPago = m.FormaPago), 2) AS "Total::numeric(18,2)"
  FROM CajaMovimientos m
  JOIN Agencias_Movimientos_Tipos t ON t.Empresa = m.Empresa AND t.Codigo = m.Tipo
  LEFT JOIN FormasPago f ON f.Empresa = m.Empresa AND f.Forma = m.FormaPago
 GROUP BY m.FormaPago, m.Tipo, m.Empresa
 ORDER BY m.FormaPago, m.Tipo, m.Empresa;
