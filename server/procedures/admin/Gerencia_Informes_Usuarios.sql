-- Gerencia_Informes_Usuarios(@Empresa, @Agrupacion)
-- The company's open sessions of the systems' users as tree nodes, parents
-- first: the company, then by system ("S") or by user ("U"), then the
-- user's PC, agency, version and start. Only a user holding the right over
-- the active users report may see them.
@include shell/_common/Usuario_Sesion.sql;
@include admin/_common/DerechoUsuariosActivos.sql;
SELECT codigo(@Empresa) AS "@E", CASE WHEN upper(trim(coalesce(@Agrupacion, ''))) = 'U' THEN 'U' ELSE 'S' END AS "@G";
WITH s AS (SELECT * FROM ZolmSesionesUsuarios WHERE Empresa = @E AND Activa = 'S'),
     g AS (SELECT DISTINCT CASE WHEN @G = 'S' THEN Sistema ELSE Usuario END AS Grupo,
                  CASE WHEN @G = 'S' THEN Sistema ELSE Sexo END AS Imagen,
                  CASE WHEN @G = 'S' THEN Sistema ELSE Usuario || ' - ' || Nombre END AS Texto
             FROM s),
     h AS (SELECT DISTINCT CASE WHEN @G = 'S' THEN Sistema ELSE Usuario END AS Grupo,
                  CASE WHEN @G = 'S' THEN Usuario ELSE Sistema END AS Hijo,
                  CASE WHEN @G = 'S' THEN Sexo ELSE Sistema END AS Imagen,
                  CASE WHEN @G = 'S' THEN Usuario || ' - ' || Nombre ELSE Sistema END AS Texto,
                  PC, Agencia, Version, Inicio
             FROM s)
SELECT Clave, ClavePadre, Texto, Imagen FROM (
    SELECT 0 AS Nivel, '' AS Orden1, '' AS Orden2, 0 AS Orden3, 'E' AS Clave, '(ROOT)' AS ClavePadre,
           e.Empresa || ' ' || e.Nombre AS Texto, 'E' AS Imagen
      FROM Empresas e WHERE e.Empresa = @E
    UNION ALL
    SELECT 1, Grupo, '', 0, 'G|' || Grupo, 'E', Texto, Imagen FROM g
    UNION ALL
    SELECT 2, Grupo, Hijo, 0, 'H|' || Grupo || '|' || Hijo, 'G|' || Grupo, Texto, Imagen FROM h
    UNION ALL
    SELECT 3, Grupo, Hijo, 1, 'P|' || Grupo || '|' || Hijo, 'H|' || Grupo || '|' || Hijo, 'PC: ' || PC, 'PC' FROM h
    UNION ALL
    SELECT 3, h.Grupo, h.Hijo, 2, 'A|' || h.Grupo || '|' || h.Hijo, 'H|' || h.Grupo || '|' || h.Hijo,
           'Agencia: ' || h.Agencia || ' ' || coalesce(a.Nombre, ''), 'Agencia'
      FROM h LEFT JOIN Agencias a ON a.Agencia = h.Agencia
    UNION ALL
    SELECT 3, Grupo, Hijo, 3, 'V|' || Grupo || '|' || Hijo, 'H|' || Grupo || '|' || Hijo, 'Versión: ' || Version, 'Version' FROM h
    UNION ALL
    SELECT 3, Grupo, Hijo, 4, 'S|' || Grupo || '|' || Hijo, 'H|' || Grupo || '|' || Hijo,
           'Conectado desde: ' || strftime('%d/%m/%Y %H:%M', Inicio), 'S' FROM h)
 ORDER BY Orden1, Nivel > 0, Orden2, Nivel, Orden3;
