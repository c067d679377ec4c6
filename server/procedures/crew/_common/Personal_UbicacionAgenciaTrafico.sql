-- The crews of the services that pass the stop of traffic agency @Agencia
-- (code) in a day (@Desde to @Hasta, 'dd/mm/yyyy hh:nn'), of one company
-- (@Empresa, a blank: every company) and of one traffic head (@Cabecera,
-- empty: every head): arriving there when @Llegan, else leaving from there.
-- One row per person and service, by departure.
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", trim(coalesce(@Cabecera, '')) AS "@CodigoCabecera",
       (SELECT Parada FROM Agencias WHERE Agencia = trim(coalesce(@Agencia, ''))) AS "@Parada",
       fecha(substr(@Desde, 4, 2) || '/' || substr(@Desde, 1, 2) || '/' || substr(@Desde, 7)) AS "@FechaDesde",
       fecha(substr(@Hasta, 4, 2) || '/' || substr(@Hasta, 1, 2) || '/' || substr(@Hasta, 7)) AS "@FechaHasta";
SELECT s.Empresa, s.Servicio, strftime('%d/%m/%Y %H:%M', s.Fecha) AS Salida,
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS Llegada,
       coalesce((SELECT p.Descripcion FROM RecorridosParadas x JOIN Paradas p ON p.Parada = x.Parada
                  WHERE x.Recorrido = s.Recorrido ORDER BY x.Orden LIMIT 1), '') AS Origen,
       coalesce((SELECT p.Descripcion FROM RecorridosParadas x JOIN Paradas p ON p.Parada = x.Parada
                  WHERE x.Recorrido = s.Recorrido ORDER BY x.Orden DESC LIMIT 1), '') AS Destino,
       CASE c.Rol WHEN 'C1' THEN 'Conductor 1' WHEN 'C2' THEN 'Conductor 2' ELSE 'Auxiliar' END AS Funcion,
       c.Empresa AS EmpresaPersonal, printf('%d', c.Legajo) AS Legajo, pe.Apellido || ', ' || pe.Nombres AS Nombre
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido AND rp.Parada = @Parada
  JOIN (SELECT ServicioId, 'C1' AS Rol, coalesce(EmpresaChofer1, Empresa) AS Empresa, Chofer1 AS Legajo FROM Servicios WHERE Chofer1 IS NOT NULL
        UNION ALL SELECT ServicioId, 'C2', coalesce(EmpresaChofer2, Empresa), Chofer2 FROM Servicios WHERE Chofer2 IS NOT NULL
        UNION ALL SELECT ServicioId, 'AZ', coalesce(EmpresaAzafata, Empresa), Azafata FROM Servicios WHERE Azafata IS NOT NULL) c
    ON c.ServicioId = s.ServicioId
  JOIN Personal pe ON pe.Legajo = c.Legajo
  LEFT JOIN Agencias ofi ON ofi.Agencia = s.AgenciaTrafico
 WHERE s.Estado IN ('AC', 'VL') AND s.Fecha BETWEEN @FechaDesde AND @FechaHasta
   AND CASE WHEN @Llegan THEN rp.Orden > (SELECT min(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
            ELSE rp.Orden < (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido) END
   AND (@Codigo = '' OR s.Empresa = @Codigo)
   AND (@CodigoCabecera = '' OR s.AgenciaTrafico = @CodigoCabecera OR ofi.AgenciaCabecera = @CodigoCabecera)
 ORDER BY s.Fecha, s.Empresa, s.Servicio, c.Rol;
