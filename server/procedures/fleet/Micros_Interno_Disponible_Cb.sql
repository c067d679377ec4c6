-- Micros_Interno_Disponible_Cb(@Empresa)
-- The numbers of a company's buses that are not retired; the company comes
-- as a combo text (its code before the first blank).
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0
            THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END
           AS "@Codigo";
SELECT printf('%d', Interno) AS "Interno::varchar(6)"
  FROM Internos
 WHERE Empresa = @Codigo AND Estado <> 'Baja'
 ORDER BY Interno;
