-- Personal_Estados2_ABM2(@Operacion, @Codigo, @Descripcion, @Color, @Asignable, @PorDefecto, @Anulado, @Homologado)
-- Adds (A) or modifies (M) a staff day state. The code is its key; white is
-- the default state's colour; a default state is assignable and not
-- annulled; some non-annulled default state must remain. Answers Error and Mensaje.
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", upper(trim(coalesce(@Codigo, ''))) AS "@C",
       trim(coalesce(@Descripcion, '')) AS "@D", CAST(trim(coalesce(@Color, '0')) AS INT) AS "@Col",
       CASE WHEN trim(coalesce(@Asignable, '')) = '1' THEN 1 ELSE 0 END AS "@Asi",
       CASE WHEN trim(coalesce(@PorDefecto, '')) = '1' THEN 1 ELSE 0 END AS "@Def",
       CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END AS "@Anu",
       trim(coalesce(@Homologado, '')) AS "@H";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'El código debe tener 2 caracteres' AS "@message" WHERE length(@C) <> 2;
SELECT 3 AS "@refuse", 'Ya existe un estado con el código ' || @C AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM PersonalEstados WHERE Estado = @C);
SELECT 4 AS "@refuse", 'No existe el estado ' || @C AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM PersonalEstados WHERE Estado = @C);
SELECT 5 AS "@refuse", 'Debe ingresar una descripción válida' AS "@message" WHERE @D = '';
SELECT 6 AS "@refuse", 'Debe seleccionar un color válido' AS "@message" WHERE @Col <= 0 OR @Col > 16777215;
SELECT 7 AS "@refuse", 'El color blanco está designado para utilizarse con el estado por defecto' AS "@message"
 WHERE @Col = 16777215 AND @Def = 0;
SELECT 8 AS "@refuse", 'El estado por defecto debe ser blanco, asignable y no anulado' AS "@message"
 WHERE @Def = 1 AND (@Col <> 16777215 OR @Asi = 0 OR @Anu = 1);
SELECT 9 AS "@refuse", 'El estado liquidador de horas no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalEstadosHomologados WHERE Homologado = @H);
SELECT 10 AS "@refuse", 'Debe haber al menos un estado no anulado marcado como ''Por defecto''' AS "@message"
 WHERE @Def = 0
   AND NOT EXISTS (SELECT 1 FROM PersonalEstados WHERE PorDefecto = 1 AND Anulado = 0 AND Estado <> @C);
INSERT INTO PersonalEstados (Estado, Descripcion, Color, PorDefecto, Asignable, Anulado, Homologado)
SELECT @C, @D, @Col, @Def, @Asi, @Anu, @H WHERE @Op = 'A';
UPDATE PersonalEstados SET Descripcion = @D, Color = @Col, PorDefecto = @Def, Asignable = @Asi, Anulado = @Anu,
       Homologado = @H
 WHERE @Op = 'M' AND Estado = @C;
SELECT 0 AS Error, '' AS Mensaje;
