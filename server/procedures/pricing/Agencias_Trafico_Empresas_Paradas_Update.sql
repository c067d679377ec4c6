-- Agencias_Trafico_Empresas_Paradas_Update(@ParadaId, @Agencia, @Empresa)
-- Gives a stop the traffic office @Agencia of company @Empresa (codes); an
-- empty office takes the stop's office away. An office that is not one of
-- the company's fails the whole text.
SELECT CAST(trim(coalesce(@ParadaId, '')) AS INT) AS "@Parada", upper(trim(coalesce(@Agencia, ''))) AS "@Oficina",
       codigo(@Empresa) AS "@E";
SELECT 'La parada ' || trim(coalesce(@ParadaId, '')) || ' no existe' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @Parada);
SELECT 'La agencia ' || @Oficina || ' no es una agencia de tráfico de la empresa ' || @E AS "@raiserror"
 WHERE @Oficina <> ''
   AND NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @Oficina AND EsTrafico = 'S' AND Empresa = @E);
DELETE FROM Agencias_Trafico_Paradas WHERE @Oficina = '' AND Empresa = @E AND Parada = @Parada;
INSERT INTO Agencias_Trafico_Paradas (Empresa, Parada, Agencia)
SELECT @E, @Parada, @Oficina WHERE @Oficina <> ''
ON CONFLICT (Empresa, Parada) DO UPDATE SET Agencia = excluded.Agencia;
