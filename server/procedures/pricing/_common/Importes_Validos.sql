-- Fails the text when @ImporteInvalido is 1, as production fails a call
-- whose amount argument is no amount: the procedure found one of its amount
-- parameters neither blank nor a number dinero() reads (more digits than
-- the server keeps exactly count as none). Reads @ImporteInvalido; sets
-- nothing.
SELECT 'Error al convertir el tipo de datos varchar a money.' AS "@raiserror", 8114 AS "@native" WHERE @ImporteInvalido;
