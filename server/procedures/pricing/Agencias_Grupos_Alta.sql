-- Agencias_Grupos_Alta(@Empresa, @Grupo, @Descripcion, @Color, @Operacion)
-- Adds (@Operacion 'A') or modifies ('M') an agency group of a company with
-- the session's member rows as its members. An add with code 0 takes the
-- next free code. The colour is a number of 0 to 16777214 (white is not a
-- group colour).
@include pricing/_common/AgenciasGruposItemsTmp.sql;
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Operacion, ''))) AS "@Op",
       trim(coalesce(@Grupo, '')) AS "@TextoGrupo", trim(coalesce(@Color, '')) AS "@TextoColor",
       trim(coalesce(@Descripcion, '')) AS "@D";
SELECT CASE WHEN @TextoGrupo GLOB '[0-9]*' AND NOT @TextoGrupo GLOB '*[^0-9]*' AND length(@TextoGrupo) <= 9
            THEN CAST(@TextoGrupo AS INT) END AS "@G",
       CASE WHEN @TextoColor GLOB '[0-9]*' AND NOT @TextoColor GLOB '*[^0-9]*' AND length(@TextoColor) <= 8
            THEN CAST(@TextoColor AS INT) END AS "@C";
SELECT CASE WHEN @Op = 'A' AND @G = 0 THEN (SELECT coalesce(max(Grupo), 0) + 1 FROM AgenciasGrupos WHERE Empresa = @E)
            ELSE @G END AS "@Codigo";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'La empresa ' || @E || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 3 AS "@refuse", 'Debe ingresar un código de grupo válido' AS "@message"
 WHERE @Codigo IS NULL OR @Codigo < 1 OR @Codigo > 999999999;
SELECT 4 AS "@refuse", 'Ya existe el grupo ' || @Codigo AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM AgenciasGrupos WHERE Empresa = @E AND Grupo = @Codigo);
SELECT 5 AS "@refuse", 'El grupo ' || @Codigo || ' no existe' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM AgenciasGrupos WHERE Empresa = @E AND Grupo = @Codigo);
SELECT 6 AS "@refuse", 'Debe ingresar una descripción de grupo válida' AS "@message" WHERE @D = '' OR length(@D) > 40;
SELECT 7 AS "@refuse", 'Debe ingresar un color válido' AS "@message" WHERE @C IS NULL OR @C > 16777214;
SELECT 8 AS "@refuse", 'La agencia ' || t.Agencia || ' no es una agencia de la empresa' AS "@message"
  FROM AgenciasGruposItemsTmp t
 WHERE NOT EXISTS (SELECT 1 FROM Agencias a WHERE a.Agencia = t.Agencia AND a.Empresa = @E)
 LIMIT 1;
INSERT INTO AgenciasGrupos (Empresa, Grupo, Descripcion, Color, Fecha)
VALUES (@E, @Codigo, @D, @C, getdate())
ON CONFLICT (Empresa, Grupo) DO UPDATE SET Descripcion = excluded.Descripcion, Color = excluded.Color, Fecha = excluded.Fecha;
DELETE FROM Agencias_Grupos_Items WHERE Empresa = @E AND Grupo = @Codigo;
INSERT INTO Agencias_Grupos_Items (Empresa, Grupo, Agencia)
SELECT @E, @Codigo, Agencia FROM AgenciasGruposItemsTmp WHERE true;
DELETE FROM AgenciasGruposItemsTmp;
SELECT 0 AS Error, '' AS Mensaje;
