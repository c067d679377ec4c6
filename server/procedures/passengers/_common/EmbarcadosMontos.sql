-- The session's temporary view EmbarcadosMontos, made at its first use:
-- every boarded row with the amount accounted for it (Rendido): what the
-- sale charged (0 for a ticket that was not sold, or was voided or
-- returned), a coupon's value.
CREATE TEMP VIEW IF NOT EXISTS EmbarcadosMontos AS
SELECT e.*,
       CASE WHEN e.EsAbono = 1 THEN coalesce(a.Importe, 0)
            WHEN b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 THEN b.Importe ELSE 0 END AS Rendido,
       b.IVM AS BoletoIVM, b.Remota AS BoletoRemota
  FROM BoletosEmbarcados e
  LEFT JOIN Boletos b ON e.EsAbono = 0 AND b.Empresa = e.Empresa AND b.Boleto = e.Boleto
  LEFT JOIN Abonos a ON e.EsAbono = 1 AND a.Empresa = e.Empresa AND a.Abono = e.Abono;
