-- The bus diagram of company @Empresa (a combo text; "(Todas)" is every
-- company) from @FechaDesde to @FechaHasta ('dd/mm/yyyy'): its buses not
-- withdrawn, by company and number, with one row per service a bus runs in
-- the range, or one row with Col1 = Col2 = 999 for a bus that runs none.
-- Col1 and Col2 are the grid columns of the hours the service leaves and
-- arrives less 3, ServicioFuera "1" for an off-line trip. The key of a bar
-- is the service's, then its two ends (20 characters).
SELECT 1 AS "@DiaPrimero";
@include crew/_common/Diagrama_Rango.sql;
SELECT CASE WHEN trim(coalesce(@Empresa, '')) IN ('(Todas)', '(To') THEN '' ELSE codigo(@Empresa) END AS "@CodigoEmpresa";
WITH Buses AS (
    SELECT i.Empresa, i.Interno, i.Chasis, i.Asientos, coalesce(i.Calidad, '') AS Calidad FROM Internos i
     WHERE i.Estado <> 'Baja' AND (@CodigoEmpresa = '' OR i.Empresa = @CodigoEmpresa)
), Filas AS (
    SELECT b.*, 0 AS Tipo, NULL AS Desde, '' AS Cadena, 999 AS Col1, 999 AS Col2, '0' AS Fuera FROM Buses b
    UNION ALL
    SELECT b.*, 1, d.Fecha, d.Clave || printf('%-20.20s', d.Origen || ' - ' || d.Destino),
           2 + 24 * CAST(julianday(date(d.Fecha)) - @Base AS INT) + CAST(strftime('%H', d.Fecha) AS INT),
           2 + 24 * CAST(julianday(date(d.Llegada)) - @Base AS INT) + CAST(strftime('%H', d.Llegada) AS INT),
           CASE WHEN d.Estado = 'FL' THEN '1' ELSE '0' END
      FROM Buses b
      JOIN DiagramaServicios d ON d.EmpresaInterno = b.Empresa AND d.Interno = b.Interno
     WHERE d.Fecha <= @Hasta AND d.Llegada >= @Desde AND d.Estado <> 'SE'
)
SELECT CASE WHEN @CodigoEmpresa = '' THEN Empresa || ' ' ELSE '' END || CAST(Interno AS TEXT) AS "Interno::varchar(10)",
       Chasis AS "Chasis::varchar(30)", Cadena AS "Cadena::varchar(43)", CAST(Asientos AS TEXT) AS "CantAsientos::varchar(6)",
       Calidad AS "Calidad::varchar(10)", Col1 AS "Col1::int", Col2 AS "Col2::int", Fuera AS "ServicioFuera::char(1)",
       strftime('%d/%m/%Y %H:%M', Desde) AS "Salida::varchar(16)", substr(Cadena, 4, 4) AS "Servicio::varchar(4)",
       trim(substr(Cadena, 24)) AS "Recorrido::varchar(20)"
  FROM (SELECT f.*, count(*) OVER (PARTITION BY f.Empresa, f.Interno) AS Cuantas FROM Filas f)
 WHERE Tipo = 1 OR Cuantas = 1
 ORDER BY Empresa, Interno, Tipo, Desde;
