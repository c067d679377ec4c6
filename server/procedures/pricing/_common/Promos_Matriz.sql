-- The stretch matrix of the services in PromosServiciosTmp, as two result
-- sets: the dimension row (MaxFila, MaxCol, TramosXPagina) and one row per
-- stretch with a fare, pages one after the other. A stretch is an origin, a
-- destination after it on a service's journey (only @ParadaOrigen to
-- @ParadaDestino when @Solo) and the service's quality; its fare is the
-- company's general one-way fare of the quality over the kilometres between
-- the two stops. Rows are origin-destination pairs, grouped by origin, up to
-- 300 pairs a page (an origin is not split unless it alone has more);
-- columns are the qualities. Values come from template @NumeroPromo of
-- company @EmpresaPromo, blank kinds where it has none; TienePromo flags a
-- stretch another active template promotes on these services, or one of a
-- service with a promotion of the earlier format.
@include pricing/_common/PromosMatrizTmp.sql;
DELETE FROM PromosMatrizTmp;
DELETE FROM PromosMatrizFilasTmp;
INSERT INTO PromosMatrizTmp (Origen, Destino, Calidad, Km, OrdenPar, ConPromo)
WITH Recorridos AS (
    SELECT s.Recorrido, s.Calidad, max(s.Promocion <> '') AS ConPromo
      FROM PromosServiciosTmp t JOIN Servicios s ON s.ServicioId = t.ServicioId
     WHERE s.Recorrido IS NOT NULL AND coalesce(s.Calidad, '') <> ''
     GROUP BY s.Recorrido, s.Calidad)
SELECT o.Parada, d.Parada, q.Calidad, min(hd.Kms - ho.Kms),
       min(printf('%08d%04d%04d', q.Recorrido, o.Orden, d.Orden)), max(q.ConPromo)
  FROM Recorridos q
  JOIN RecorridosParadas o ON o.Recorrido = q.Recorrido
  JOIN RecorridosParadas d ON d.Recorrido = q.Recorrido AND d.Orden > o.Orden
  JOIN RecorridosHorarios ho ON ho.Recorrido = o.Recorrido AND ho.Orden = o.Orden
  JOIN RecorridosHorarios hd ON hd.Recorrido = d.Recorrido AND hd.Orden = d.Orden
 WHERE NOT @Solo OR (o.Parada = @ParadaOrigen AND d.Parada = @ParadaDestino)
 GROUP BY o.Parada, d.Parada, q.Calidad;
INSERT INTO PromosMatrizFilasTmp (Pagina, Fila, Col, Origen, Destino, Calidad, Tarifa, ConPromo)
WITH Tarifados AS (
    SELECT m.*, max(t.Minimo, round(t.ValorKm * m.Km)) AS Tarifa
      FROM PromosMatrizTmp m
      JOIN Tarifas t ON t.Empresa = @EmpresaPromo AND t.Calidad = m.Calidad AND t.FormaPago = '' AND t.Entidad = ''
                    AND t.Agencia = ''
     WHERE m.Km > 0),
Pares AS (
    SELECT Origen, Destino, min(OrdenPar) AS OrdenPar FROM Tarifados GROUP BY Origen, Destino),
Origenes AS (
    SELECT Origen, count(*) AS n, row_number() OVER (ORDER BY min(OrdenPar)) AS i FROM Pares GROUP BY Origen),
Paginas (i, Pagina, Usados) AS (
    SELECT i, 1, n FROM Origenes WHERE i = 1
    UNION ALL
    SELECT o.i, CASE WHEN p.Usados + o.n > 300 THEN p.Pagina + 1 ELSE p.Pagina END,
           CASE WHEN p.Usados + o.n > 300 THEN o.n ELSE p.Usados + o.n END
      FROM Paginas p JOIN Origenes o ON o.i = p.i + 1),
Filas AS (
    SELECT pr.Origen, pr.Destino, pg.Pagina,
           row_number() OVER (PARTITION BY pg.Pagina ORDER BY o.i, pr.OrdenPar) AS Fila
      FROM Pares pr JOIN Origenes o ON o.Origen = pr.Origen JOIN Paginas pg ON pg.i = o.i),
Columnas AS (
    SELECT Calidad, row_number() OVER (ORDER BY Calidad) AS Col FROM (SELECT DISTINCT Calidad FROM Tarifados))
SELECT f.Pagina, f.Fila, c.Col, t.Origen, t.Destino, t.Calidad, t.Tarifa, t.ConPromo
  FROM Tarifados t
  JOIN Filas f ON f.Origen = t.Origen AND f.Destino = t.Destino
  JOIN Columnas c ON c.Calidad = t.Calidad;
SELECT 2 + 4 * (coalesce(max(Fila), 1) - 1) AS "MaxFila::int", 3 + 3 * (coalesce(max(Col), 1) - 1) AS "MaxCol::int",
       300 AS "TramosXPagina::int"
  FROM PromosMatrizFilasTmp;
SELECT 2 + 4 * (f.Fila - 1) AS "OrigenFila::int", 3 + 3 * (f.Col - 1) AS "FPagoCol::int",
       printf('%03d', f.Origen) AS "Origen::varchar(5)", printf('%03d', f.Destino) AS "Destino::varchar(5)",
       f.Calidad AS "Calidad::varchar(2)", '' AS "FPago::varchar(4)",
       po.Descripcion AS "OrigenDesc::varchar(50)", pd.Descripcion AS "DestinoDesc::varchar(50)",
       coalesce(cs.Descripcion, f.Calidad) AS "CalidadDesc::varchar(40)",
       CASE WHEN f.ConPromo OR EXISTS (
                SELECT 1 FROM PromocionesPlantillasTramos ot
                  JOIN PromocionesPlantillas op ON op.Empresa = ot.Empresa AND op.Numero = ot.Numero AND op.Estado = 'A'
                  JOIN PromocionesPlantillasServicios os ON os.Empresa = ot.Empresa AND os.Numero = ot.Numero
                  JOIN PromosServiciosTmp t ON t.ServicioId = os.ServicioId
                 WHERE ot.Empresa = @EmpresaPromo AND ot.Numero <> @NumeroPromo AND ot.Origen = printf('%03d', f.Origen)
                   AND ot.Destino = printf('%03d', f.Destino) AND ot.Calidad = f.Calidad)
            THEN '1' ELSE '0' END AS "TienePromo::varchar(1)",
       coalesce(pt.PromoValor, 0) AS "PromoValor::money", coalesce(pt.PromoTipo, '') AS "PromoTipo::char(1)",
       coalesce(pt.IdaVueltaValor, 0) AS "IdaVueltaValor::money", coalesce(pt.IdaVueltaTipo, '') AS "IdaVueltaTipo::char(1)",
       coalesce(pt.IdaVueltaSent, '') AS "IdaVueltaSent::char(1)",
       coalesce(pt.AbiertoValor, 0) AS "AbiertoValor::money", coalesce(pt.AbiertoTipo, '') AS "AbiertoTipo::char(1)",
       f.Tarifa AS "Tarifa::money",
       0 AS "OrigenCol::int", 1 AS "DestinoCol::int", 2 + 4 * (f.Fila - 1) AS "DestinoFila::int",
       3 + 3 * (f.Col - 1) AS "CalidadCol::int", 0 AS "CalidadFila::int", 1 AS "FPagoFila::int"
  FROM PromosMatrizFilasTmp f
  JOIN Paradas po ON po.Parada = f.Origen
  JOIN Paradas pd ON pd.Parada = f.Destino
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = @EmpresaPromo AND cs.Calidad = f.Calidad
  LEFT JOIN PromocionesPlantillasTramos pt
         ON pt.Empresa = @EmpresaPromo AND pt.Numero = @NumeroPromo AND pt.Origen = printf('%03d', f.Origen)
        AND pt.Destino = printf('%03d', f.Destino) AND pt.Calidad = f.Calidad AND pt.FPago = ''
 ORDER BY f.Pagina, f.Fila, f.Col;
