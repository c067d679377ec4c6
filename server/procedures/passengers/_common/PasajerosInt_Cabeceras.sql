-- Reads @ServicioId; sets the country codes of the service's first and last
-- stops (@PaisOrigen, @PaisDestino, codes of Paises), their names
-- (@OrigenNombre, @DestinoNombre), the service's identification on the
-- cards (@Identificacion) and the announcement of its departure (@Anuncio,
-- @AnuncioFecha, @AnuncioHora).
SELECT (SELECT pa.Pais FROM RecorridosParadas rp JOIN Paradas pd ON pd.Parada = rp.Parada JOIN Paises pa ON pa.Descripcion = pd.Pais
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS "@PaisOrigen",
       (SELECT pa.Pais FROM RecorridosParadas rp JOIN Paradas pd ON pd.Parada = rp.Parada JOIN Paises pa ON pa.Descripcion = pd.Pais
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) AS "@PaisDestino",
       (SELECT pd.Descripcion FROM RecorridosParadas rp JOIN Paradas pd ON pd.Parada = rp.Parada
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS "@OrigenNombre",
       (SELECT pd.Descripcion FROM RecorridosParadas rp JOIN Paradas pd ON pd.Parada = rp.Parada
         WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) AS "@DestinoNombre",
       s.Empresa || ' ' || s.Servicio || ' ' || strftime('%d%m%Y', s.Fecha) AS "@Identificacion",
       s.Anuncio AS "@Anuncio", strftime('%d/%m/%Y', s.Fecha) AS "@AnuncioFecha", strftime('%H:%M', s.Fecha) AS "@AnuncioHora"
  FROM Servicios s WHERE s.ServicioId = @ServicioId;
