-- Prueba_Tmp_Ins(@Valor)
INSERT INTO Prueba_Tmp (Valor) VALUES (@Valor);
