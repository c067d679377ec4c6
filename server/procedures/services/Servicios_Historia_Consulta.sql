-- Servicios_Historia_Consulta(@Empresa, @Servicio, @Fecha)
-- The history of a dated service as a tree. Every caller sends the
-- departure day first, as the board's grid holds it ("dd/mm/yyyy hh:nn"),
-- or as ISO text. The tree starts at the service
-- the asked one derives from, if any (a split of a split goes up to the
-- first): the first row set names the asked service's node
-- (ClaveSeleccionado, '' when there is no such service), the second gives
-- the nodes, the root first and every node after its parent: Clave, Texto,
-- Padre (the parent's Clave) and Tipo (the event code). An event's text is
-- the one its writer stored; a derived service's node names that service.
@include services/_common/Salida_Tablero.sql;
SELECT (SELECT ServicioId FROM Servicios
         WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, ''))
           AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', @Salida)) AS "@Id";
WITH RECURSIVE Arriba (Id, Nivel) AS (
    SELECT @Id, 0 WHERE @Id IS NOT NULL
    UNION ALL
    SELECT h.ServicioId, a.Nivel + 1 FROM ServiciosHistoria h JOIN Arriba a ON h.ServicioDerivadoId = a.Id
     WHERE a.Nivel < 20
)
SELECT (SELECT Id FROM Arriba ORDER BY Nivel DESC LIMIT 1) AS "@Raiz";
SELECT CASE
         WHEN @Id IS NULL THEN ''
         WHEN @Id = @Raiz THEN 'S' || @Id
         ELSE coalesce((SELECT 'H' || min(HistoriaId) FROM ServiciosHistoria WHERE ServicioDerivadoId = @Id), 'S' || @Id)
       END AS "@Clave";
SELECT @Clave AS "ClaveSeleccionado::varchar(30)";
WITH RECURSIVE Arbol (ServicioId, Clave, Orden, Nivel) AS (
    SELECT @Raiz, 'S' || @Raiz, '', 0 WHERE @Raiz IS NOT NULL
    UNION ALL
    SELECT h.ServicioDerivadoId, 'H' || h.HistoriaId, a.Orden || h.Fecha || printf('#%010d/', h.HistoriaId), a.Nivel + 1
      FROM ServiciosHistoria h JOIN Arbol a ON h.ServicioId = a.ServicioId
     WHERE h.ServicioDerivadoId IS NOT NULL AND a.Nivel < 20
), Nodos (Clave, Texto, Padre, Tipo, Orden) AS (
    SELECT 'S' || s.ServicioId,
           s.Empresa || ' ' || s.Servicio || ' - ' || strftime('%d/%m/%Y %H:%M', s.Fecha) || ' - '
             || CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen || ' - ' || s.FueraLineaDestino
                     ELSE coalesce(r.Descripcion, '') END
             || ' (' || s.Estado || ')',
           '', '', ''
      FROM Servicios s LEFT JOIN Recorridos r ON r.Recorrido = s.Recorrido
     WHERE s.ServicioId = @Raiz
    UNION ALL
    SELECT 'H' || h.HistoriaId,
           CASE
             WHEN d.ServicioId IS NOT NULL
               THEN d.Empresa || ' ' || d.Servicio || ' ' || strftime('%d/%m/%Y %H:%M', d.Fecha)
                    || CASE WHEN h.Texto <> '' THEN ' - ' || h.Texto ELSE '' END
             ELSE h.Texto
           END,
           a.Clave, h.Tipo, a.Orden || h.Fecha || printf('#%010d/', h.HistoriaId)
      FROM Arbol a
      JOIN ServiciosHistoria h ON h.ServicioId = a.ServicioId
      LEFT JOIN Servicios d ON d.ServicioId = h.ServicioDerivadoId
)
SELECT Clave AS "Clave::varchar(30)", Texto AS "Texto::varchar(250)", Padre AS "Padre::varchar(30)",
       Tipo AS "Tipo::varchar(2)"
  FROM Nodos ORDER BY Orden;
