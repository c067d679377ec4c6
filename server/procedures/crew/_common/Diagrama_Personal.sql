-- The staff diagram of company @Empresa (a combo text; "(Todas)" is every
-- company) from @FechaDesde to @FechaHasta ('dd/mm/yyyy'): its drivers and
-- auxiliaries in the order of their blocks (fixed pairs first, by pair, then
-- drivers and then auxiliaries by name), one row per service a person works
-- in the range (its own part of it when it works by stages), or one row
-- with Col1 = Col2 = 999 for a person who works none. Col1 and Col2 are the
-- grid columns of the hours it starts and ends less 3; Orden is 1 for a
-- driver and 2 for an auxiliary; Pareja the fixed pair (0: none). Then the
-- day states of those people in the range other than the default one.
-- The report reads the same rows: @LegajoDesde, @LegajoHasta, @ApellidoDesde
-- and @ApellidoHasta bound the people (NULL, '' or "NULL": no bound; a
-- surname bound is a prefix) and @OrdenListado orders the blocks: "P" by
-- pair (the diagram's), "L" by file number, otherwise by surname.
SELECT 1 AS "@DiaPrimero";
@include crew/_common/Diagrama_Rango.sql;
SELECT CASE WHEN trim(coalesce(@Empresa, '')) IN ('(Todas)', '(To') THEN '' ELSE codigo(@Empresa) END AS "@CodigoEmpresa",
       CASE WHEN trim(coalesce(@LegajoDesde, '')) GLOB '[0-9]*' THEN CAST(trim(@LegajoDesde) AS INT) END AS "@LegDesde",
       CASE WHEN trim(coalesce(@LegajoHasta, '')) GLOB '[0-9]*' THEN CAST(trim(@LegajoHasta) AS INT) END AS "@LegHasta",
       CASE WHEN upper(trim(coalesce(@ApellidoDesde, ''))) IN ('', 'NULL') THEN NULL ELSE upper(trim(@ApellidoDesde)) END AS "@ApeDesde",
       CASE WHEN upper(trim(coalesce(@ApellidoHasta, ''))) IN ('', 'NULL') THEN NULL ELSE upper(trim(@ApellidoHasta)) END AS "@ApeHasta";
WITH Gente AS (
    SELECT p.Legajo, p.Apellido || ', ' || p.Nombres AS Nombre, CASE WHEN p.Funcion = 'Auxiliar' THEN 2 ELSE 1 END AS Orden,
           coalesce(pp.Pareja, 0) AS Pareja, coalesce(pp.Mitad, 0) AS Mitad, p.Apellido, p.Nombres
      FROM Personal p
      LEFT JOIN PersonalParejas pp ON pp.Empresa = p.Empresa AND pp.Legajo = p.Legajo
     WHERE p.Activo = 'S' AND p.Funcion IN ('Conductor', 'Auxiliar')
       AND (@CodigoEmpresa = '' OR p.Empresa = @CodigoEmpresa)
       AND (@LegDesde IS NULL OR p.Legajo >= @LegDesde) AND (@LegHasta IS NULL OR p.Legajo <= @LegHasta)
       AND (@ApeDesde IS NULL OR p.Apellido >= @ApeDesde)
       AND (@ApeHasta IS NULL OR substr(p.Apellido, 1, length(@ApeHasta)) COLLATE ES_CI_AS <= @ApeHasta)
), Filas AS (
    SELECT g.*, 0 AS Tipo, NULL AS Desde, '' AS Cadena, 999 AS Col1, 999 AS Col2, 0 AS Fuera FROM Gente g
    UNION ALL
    SELECT g.*, 1, ps.Fecha, d.Clave || printf('%-7s', CAST(g.Legajo AS TEXT)),
           2 + 24 * CAST(julianday(date(ps.Fecha)) - @Base AS INT) + CAST(strftime('%H', ps.Fecha) AS INT),
           2 + 24 * CAST(julianday(date(ps.Llegada)) - @Base AS INT) + CAST(strftime('%H', ps.Llegada) AS INT),
           CASE WHEN d.Estado = 'FL' THEN 1 ELSE 0 END
      FROM Gente g
      JOIN PersonalServicios ps ON ps.Legajo = g.Legajo
      JOIN DiagramaServicios d ON d.ServicioId = ps.ServicioId
     WHERE ps.Fecha <= @Hasta AND ps.Llegada >= @Desde AND d.Estado <> 'SE'
)
SELECT CAST(Legajo AS TEXT) AS "Personal::varchar(10)", Nombre AS "Nombre::varchar(80)", Cadena AS "Cadena::varchar(30)",
       Orden AS "Orden::int", Col1 AS "Col1::int", Col2 AS "Col2::int", Fuera AS "ServicioFuera::int", Pareja AS "Pareja::int",
       CASE Orden WHEN 2 THEN 'Auxiliar' ELSE 'Conductor' END AS "Funcion::varchar(10)",
       coalesce(strftime('%d/%m/%Y %H:%M', Desde), '') AS "Salida::varchar(16)", substr(Cadena, 1, 3) AS "Empresa::char(3)",
       substr(Cadena, 4, 4) AS "Servicio::varchar(4)"
  FROM (SELECT f.*, count(*) OVER (PARTITION BY f.Legajo) AS Cuantas FROM Filas f)
 WHERE Tipo = 1 OR Cuantas = 1
 ORDER BY CASE WHEN @OrdenListado = 'L' THEN Legajo END,
          CASE WHEN @OrdenListado NOT IN ('L', 'P') THEN Apellido END COLLATE ES_CI_AS,
          CASE WHEN @OrdenListado NOT IN ('L', 'P') THEN Nombres END COLLATE ES_CI_AS,
          CASE WHEN Pareja > 0 THEN 0 ELSE 1 END, Pareja, Mitad, Orden, Apellido, Nombres, Legajo, Tipo, Desde;
SELECT CAST(ed.Legajo AS TEXT) AS "Legajo::varchar(10)", e.Color AS "Color::int", strftime('%d/%m/%Y', ed.Fecha) AS "Fecha::varchar(10)",
       e.Descripcion AS "Descripcion::varchar(30)"
  FROM PersonalEstadosDias ed
  JOIN PersonalEstados e ON e.Estado = ed.Estado
  JOIN Personal p ON p.Legajo = ed.Legajo
 WHERE e.PorDefecto = 0 AND date(ed.Fecha) BETWEEN date(@Desde) AND date(@Hasta)
   AND p.Activo = 'S' AND p.Funcion IN ('Conductor', 'Auxiliar')
   AND (@CodigoEmpresa = '' OR p.Empresa = @CodigoEmpresa)
   AND (@LegDesde IS NULL OR p.Legajo >= @LegDesde) AND (@LegHasta IS NULL OR p.Legajo <= @LegHasta)
   AND (@ApeDesde IS NULL OR p.Apellido >= @ApeDesde)
   AND (@ApeHasta IS NULL OR substr(p.Apellido, 1, length(@ApeHasta)) COLLATE ES_CI_AS <= @ApeHasta)
 ORDER BY ed.Legajo, ed.Fecha;
