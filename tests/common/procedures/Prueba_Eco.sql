-- Prueba_Eco(@A = NULL, @B = 'b', @C = 3)
-- Answers its arguments as they arrived.
SELECT @A AS A, @B AS B, @C AS C;
