-- frmParametrosCombinaciones_Design()
-- The longest wait at a connection, then the connection stops.
SELECT MinutosMaximosEspera FROM ServiciosCombinacionesParametros WHERE Clave = 1;
SELECT printf('%d', p.Parada) || ' ' || p.Descripcion AS CodigoDescripcion, p.Parada AS Id
  FROM ServiciosCombinacionesParadas c JOIN Paradas p ON p.Parada = c.Parada
 ORDER BY p.Descripcion;
