-- The stages of service @Id in journey order, as the pre-assignment stage
-- grid shows them: per role (1 driver 1, 2 driver 2, A auxiliary) the key
-- (company code and file number) and the data of the person of the latest
-- open or confirmed pre-assignment that covers the stage.
WITH Tramos AS (
    SELECT o.Orden, printf('%03d', o.Parada) AS Origen, printf('%03d', d.Parada) AS Destino,
           coalesce(po.Descripcion, '') AS DescOrigen, coalesce(pd.Descripcion, '') AS DescDestino
      FROM Servicios s
      JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido
      JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND d.Orden = o.Orden + 1
      LEFT JOIN Paradas po ON po.Parada = o.Parada
      LEFT JOIN Paradas pd ON pd.Parada = d.Parada
     WHERE s.ServicioId = @Id),
Preasignados AS (
    SELECT t.Orden, p.Rol, p.Empresa || p.Legajo AS Clave, p.Legajo || ' ' || p.Nombre AS Datos,
           ROW_NUMBER() OVER (PARTITION BY t.Orden, p.Rol ORDER BY p.PreasignadoId DESC) AS n
      FROM Tramos t
      JOIN PreasignacionesPersonal p ON p.ServicioId = @Id AND t.Orden BETWEEN p.OrdenDesde AND p.OrdenHasta
     WHERE p.Estado IN ('00', '01'))
SELECT t.Orden AS "Orden::int", t.Origen AS "Origen::varchar(3)", t.Destino AS "Destino::varchar(3)",
       coalesce(c1.Clave, '') AS "1::varchar(13)", coalesce(c2.Clave, '') AS "2::varchar(13)",
       coalesce(az.Clave, '') AS "A::varchar(13)",
       coalesce(c1.Datos, '') AS "Datos Conductor 1::varchar(80)", coalesce(c2.Datos, '') AS "Datos Conductor 2::varchar(80)",
       coalesce(az.Datos, '') AS "Datos Auxiliar::varchar(80)",
       t.DescOrigen AS "DescOrigen::varchar(50)", t.DescDestino AS "DescDestino::varchar(50)"
  FROM Tramos t
  LEFT JOIN Preasignados c1 ON c1.Orden = t.Orden AND c1.Rol = 'C1' AND c1.n = 1
  LEFT JOIN Preasignados c2 ON c2.Orden = t.Orden AND c2.Rol = 'C2' AND c2.n = 1
  LEFT JOIN Preasignados az ON az.Orden = t.Orden AND az.Rol = 'AZ' AND az.n = 1
 ORDER BY t.Orden;
