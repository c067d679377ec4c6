-- Prueba_Variables(@Base)
SELECT @Base * 2 AS "@Doble", 'x' AS "@Letra";
SELECT 1 AS "@Nada" WHERE 0;
SELECT @Doble AS Doble, @letra AS Letra, @Nada AS Nada;
