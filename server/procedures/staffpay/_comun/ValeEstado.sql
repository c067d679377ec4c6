-- Reads @E and @N. Makes sure voucher @N of company @E has its row of
-- state details, for the update that follows.
INSERT INTO PersonalReintegrosEstados (Empresa, Numero)
SELECT @E, @N WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N)
   AND NOT EXISTS (SELECT 1 FROM PersonalReintegrosEstados WHERE Empresa = @E AND Numero = @N);
