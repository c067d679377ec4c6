-- Boletos_Embarcados_Agencia_Verifica(@Empresa, @Agencia, @Boleto, @Columna)
-- Whether a ticket missing from the sales data may be sold at the door as
-- one of company @Empresa sold by agency @Agencia (combo texts; @Columna is
-- the cell the operator changed). Error 0: it may; any other code says why
-- not, and the ticket can only be taken unsold.
SELECT codigo(@Empresa) AS "@Emp", codigo(@Agencia) AS "@Age",
       CAST(trim(coalesce(@Boleto, '')) AS INT) AS "@Numero";
SELECT 1 AS "@refuse", 'Debe indicar la empresa y la agencia que vende el boleto.' AS "@message"
 WHERE @Emp = '' OR @Age = '';
SELECT 2 AS "@refuse", 'La agencia ' || @Age || ' no existe o no está activa.' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @Age AND Activa = 'S');
SELECT 3 AS "@refuse", 'La agencia ' || @Age || ' no vende boletos de la empresa ' || @Emp || '.' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @Age AND Empresa = @Emp)
   AND NOT EXISTS (SELECT 1 FROM Agencias_Empresas WHERE Agencia = @Age AND Empresa = @Emp);
SELECT 4 AS "@refuse", 'El boleto ' || @Numero || ' ya fue vendido por la agencia ' || trim(b.Agencia) || '.' AS "@message"
  FROM Boletos b WHERE b.Empresa = @Emp AND b.Boleto = @Numero AND b.Vendido = 1;
SELECT 0 AS Error, '' AS Mensaje;
