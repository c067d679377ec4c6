-- The session's table CajaMovimientos: the movements of agency @Ag and user
-- @Us that closing @Num took (-1: the open ones, those of the preliminary).
CREATE TEMP TABLE IF NOT EXISTS CajaMovimientos (MovimientoId INT, Empresa TEXT, FormaPago TEXT, Tipo TEXT, Importe MONEY);
DELETE FROM CajaMovimientos;
INSERT INTO CajaMovimientos (MovimientoId, Empresa, FormaPago, Tipo, Importe)
SELECT c.MovimientoId, c.Empresa, c.FormaPago, c.Tipo, CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END
  FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
 WHERE c.Agencia = @Ag AND upper(c.Usuario) = @Us AND t.CajaAgencia = 1
   AND ((@Num = -1 AND c.CierreCaja IS NULL) OR c.CierreCaja = @Num);
