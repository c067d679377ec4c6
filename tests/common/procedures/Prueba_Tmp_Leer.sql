-- Prueba_Tmp_Leer()
SELECT Valor FROM Prueba_Tmp ORDER BY rowid;
