-- Prueba_Tmp_Alta()
CREATE TEMP TABLE IF NOT EXISTS Prueba_Tmp (Valor VARCHAR(20));
