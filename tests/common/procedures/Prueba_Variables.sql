-- Prueba_Variables(@Base)
SELECT @Base * 2 AS "@Doble", 'x' AS "@Año";
SELECT 1 AS "@Nada" WHERE 0;
SELECT @doble AS Doble, @AÑO AS Letra, @Nada AS Nada;
