-- Prueba_Fecha(@Fecha)
SELECT fecha(@Fecha) AS Iso;
