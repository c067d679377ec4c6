-- Lista_Pasajeros_CNRT(@Empresa, @Servicio, @Fecha)
-- The regulator's passenger list of a service ('mm/dd/yyyy hh:nn'): first
-- the trip (one row; none when the service does not exist), then one row
-- per passenger of a ticket in force (neither void nor returned), by seat.
SELECT (SELECT ServicioId FROM Servicios
         WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha))
       AS "@Id";
SELECT coalesce(ts.Descripcion, '') AS "claseModalidad::varchar(40)",
       strftime('%Y-%m-%d %H:%M:%S', s.Fecha) AS "fechainicio::varchar(19)",
       coalesce(strftime('%Y-%m-%d %H:%M:%S', s.Llegada), '') AS "fechafin::varchar(19)",
       coalesce(po.Descripcion, s.FueraLineaOrigen) AS "origen::varchar(50)",
       coalesce(po.Provincia, '') AS "provinciaorigen::varchar(50)",
       coalesce(pd.Descripcion, s.FueraLineaDestino) AS "destino::varchar(50)",
       coalesce(pd.Provincia, '') AS "provinciadestino::varchar(50)",
       coalesce(i.Patente, '') AS "dominio::varchar(10)",
       coalesce(cs.CalidadLegal, '') AS "categoria::varchar(20)",
       s.IdOperador AS "idoperador::varchar(10)"
  FROM Servicios s
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido
       AND rpo.Orden = (SELECT min(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido
       AND rpd.Orden = (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
  LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = s.Empresa AND cs.Calidad = s.Calidad
  LEFT JOIN TiposDeServicio ts ON ts.TipoServicio = s.TipoServicio
 WHERE s.ServicioId = @Id;
SELECT coalesce(td.Codigo, 0) AS "pasajeros_tipoDocumento::int",
       coalesce(td.Descripcion, p.TipoDocumento) AS "pasajeros_descripcionDocumento::varchar(40)",
       p.NumDocumento AS "pasajeros_numeroDocumento::varchar(20)",
       p.Nombre AS "pasajeros_nombre::varchar(40)",
       p.Apellido AS "pasajeros_apellido::varchar(40)",
       p.Sexo AS "pasajeros_sexo::char(1)",
       p.Menor AS "pasajeros_menor::char(1)",
       p.Nacionalidad AS "pasajeros_nacionalidad::varchar(30)"
  FROM Boletos b
  JOIN BoletosPasajeros p ON p.Empresa = b.Empresa AND p.Boleto = b.Boleto
  LEFT JOIN TiposDocumentoCNRT td ON td.TipoDocumento = p.TipoDocumento
 WHERE b.ServicioId = @Id AND b.Anulado = 0 AND b.Devuelto = 0
 ORDER BY b.Butaca, b.Boleto;
