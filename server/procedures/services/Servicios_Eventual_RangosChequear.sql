-- Servicios_Eventual_RangosChequear(@Empresa, @Servicio, @Fecha, @FechaDesde, @FechaHasta, @Usuario)
-- Opens the range work of occasional services from a service: the services
-- of the same code between the two dates, each locked for the range where
-- no other session holds it. Answers the stops of the source's journey, the
-- dates, the occupation of each stop and date (1 passengers board or
-- alight, 2 reservations, 3 stock), the dates that could not be locked and
-- the key of the work.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
SELECT lower(hex(randomblob(8))) AS "@Conexion";
SELECT Recorrido AS "@Recorrido" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
@include services/_common/Bloqueos_Vigentes.sql;
DELETE FROM ServiciosEventualRangos WHERE Alta < datetime(getdate(), '-1 day');
INSERT OR IGNORE INTO ServiciosEventualRangos (Conexion, Fecha, ServicioId, Usuario, Alta)
SELECT @Conexion, strftime('%d/%m/%Y', s.Fecha), s.ServicioId, @UsuarioSesion, getdate()
  FROM Servicios s
 WHERE s.Empresa = trim(@Empresa) AND s.Servicio = trim(@Servicio) AND s.Estado NOT IN ('SE', 'IN')
   AND s.Fecha BETWEEN fecha(@FechaDesde) AND fecha(@FechaHasta)
 ORDER BY s.Fecha;
UPDATE ServiciosEventualRangos SET Bloqueado = 1
 WHERE Conexion = @Conexion
   AND NOT EXISTS (SELECT 1 FROM ServiciosBloqueos b WHERE b.ServicioId = ServiciosEventualRangos.ServicioId AND b.Sesion <> @Sesion)
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasEnVenta v WHERE v.ServicioId = ServiciosEventualRangos.ServicioId);
UPDATE ServiciosEventualRangos SET Tomado = 1
 WHERE Conexion = @Conexion AND Bloqueado = 1
   AND NOT EXISTS (SELECT 1 FROM ServiciosBloqueos b WHERE b.ServicioId = ServiciosEventualRangos.ServicioId);
INSERT INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta)
SELECT ServicioId, 'EVE', @UsuarioSesion, @Sesion, getdate() FROM ServiciosEventualRangos
 WHERE Conexion = @Conexion AND Tomado = 1;
SELECT printf('%03d', rp.Parada) AS "CodigoParada::varchar(3)", p.Descripcion AS "Descripcion::varchar(50)"
  FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @Recorrido
 ORDER BY rp.Orden;
SELECT w.Fecha AS "Fecha::varchar(10)"
  FROM ServiciosEventualRangos w JOIN Servicios s ON s.ServicioId = w.ServicioId
 WHERE w.Conexion = @Conexion
 ORDER BY s.Fecha;
SELECT o.Oc AS "HD_Oc::int", w.Fecha AS "Fecha::varchar(10)", printf('%03d', rp.Parada) AS "Parada::varchar(3)"
  FROM ServiciosEventualRangos w
  JOIN Servicios s ON s.ServicioId = w.ServicioId
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN (SELECT t.ServicioId, t.OrdenDesde AS Orden, CASE t.Estado WHEN 'V' THEN 1 ELSE 2 END AS Oc FROM ServiciosButacasTramos t
        UNION SELECT t.ServicioId, t.OrdenHasta, CASE t.Estado WHEN 'V' THEN 1 ELSE 2 END FROM ServiciosButacasTramos t
        UNION SELECT k.ServicioId, 1, 3 FROM ServiciosStock k WHERE k.Butacas > 0) o
    ON o.ServicioId = w.ServicioId AND o.Orden = rp.Orden
 WHERE w.Conexion = @Conexion
 ORDER BY s.Fecha, rp.Orden, o.Oc;
SELECT Fecha AS "FechaSinBloquear::varchar(10)" FROM ServiciosEventualRangos WHERE Conexion = @Conexion AND Bloqueado = 0;
SELECT @Conexion AS "Conexion::varchar(20)";
