-- Micros_Interno_Disponible_Cb(@Empresa)
-- The numbers of a company's buses that are not retired; the company comes
-- as a combo text (its code before the first blank).
SELECT codigo(@Empresa)
           AS "@Codigo";
SELECT printf('%d', Interno) AS "Interno::varchar(6)"
  FROM Internos
 WHERE Empresa = @Codigo AND Estado <> 'Baja'
 ORDER BY Interno;
