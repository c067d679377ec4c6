-- The detail of a diagram's bar @Cadena, in the order the panel reads it:
-- the row of its labels; the journey (column "Loc", the stop); the crew of
-- each stage; then, only when some role changes along the journey, the
-- people of each role with the stages they hold, and, only for an off-line
-- trip, its two ends (IdaOrigen, IdaDestino).
@include crew/_common/Diagrama_Clave.sql;
@include crew/_common/Diagrama_DetalleFila.sql;
SELECT s.Fecha AS "@Partida", s.Recorrido AS "@Camino", s.Estado AS "@EstadoDetalle" FROM Servicios s WHERE s.ServicioId = @Id;
SELECT p.Descripcion AS "Parada::varchar(50)",
       CASE WHEN rp.Orden = 1 OR h.Recorrido IS NULL THEN ''
            ELSE strftime('%H:%M', datetime(@Partida, '+' || h.MinutosLlegada || ' minutes')) END AS "Llega::varchar(5)",
       CASE WHEN h.Recorrido IS NULL THEN '' ELSE strftime('%H:%M', datetime(@Partida, '+' || h.MinutosSalida || ' minutes')) END
           AS "Sale::varchar(5)",
       CAST(p.Parada AS TEXT) AS "Loc::varchar(5)"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
  LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
 WHERE rp.Recorrido = @Camino
 ORDER BY rp.Orden;
SELECT Orden AS "Orden::int", Origen AS "Origen::varchar(3)", Destino AS "Destino::varchar(3)",
       C1 AS "1::varchar(13)", C2 AS "2::varchar(13)", AZ AS "A::varchar(13)",
       DatosC1 AS "Datos Conductor 1::varchar(80)", DatosC2 AS "Datos Conductor 2::varchar(80)",
       DatosAZ AS "Datos Azafata::varchar(80)"
  FROM ServiciosTramos WHERE ServicioId = @Id ORDER BY Orden;
SELECT count(*) > 0 AS "@PorTramos" FROM DiagramaServicios d
 WHERE d.ServicioId = @Id
   AND ((d.Chofer1 <> '' AND d.EmpresaChofer1 = '') OR (d.Chofer2 <> '' AND d.EmpresaChofer2 = '')
        OR (d.Azafata <> '' AND d.EmpresaAzafata = ''));
SELECT 0 AS "@return" WHERE NOT @PorTramos AND coalesce(@EstadoDetalle, '') <> 'FL';
-- One set follows the stages only for a trip that has one of the two, and
-- no trip has both (an off-line trip has no stages).
SELECT s.FueraLineaOrigen AS "IdaOrigen::varchar(50)", s.FueraLineaDestino AS "IdaDestino::varchar(50)",
       NULL AS "Rol::char(2)", NULL AS "Empresa::char(3)", NULL AS "Legajo::int", NULL AS "Desde::int", NULL AS "Hasta::int"
  FROM Servicios s WHERE s.ServicioId = @Id AND s.Estado = 'FL'
UNION ALL
SELECT NULL, NULL, t.Rol, t.Empresa, t.Legajo, min(t.Orden), max(t.Orden)
  FROM ServiciosTramosPersonal t
 WHERE t.ServicioId = @Id AND @PorTramos
 GROUP BY t.Rol, t.Empresa, t.Legajo;
