-- Agencias_Alarmas_Detalle_Gri(@Empresa, @Agencia)
-- The tickets missing from the agency's stock.
SELECT Boleto, Talonario, strftime('%d/%m/%Y', Entregado) AS Entregado
  FROM AgenciasAlarmasBoletosFaltantes
 WHERE Empresa = codigo(@Empresa) AND Agencia = codigo(@Agencia)
 ORDER BY Boleto;
