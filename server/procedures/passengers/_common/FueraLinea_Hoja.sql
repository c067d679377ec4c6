-- The service sheet of off-line service @ServicioId: one row per passenger of
-- its list when @ConListado is "1" (and the list has any), else one row
-- with the service alone; each row carries the service's data.
SELECT s.Servicio AS "Servicio::varchar(4)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Salida::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "Llegada::varchar(16)",
       coalesce(nullif(f.IdaOrigen, ''), s.FueraLineaOrigen) AS "Origen::varchar(60)",
       coalesce(nullif(f.IdaDestino, ''), s.FueraLineaDestino) AS "Destino::varchar(60)",
       trim(coalesce(f.Contratante, '') || ' ' || coalesce(f.Contratante2, '')) AS "Contratante::varchar(120)",
       coalesce(CAST(s.Interno AS TEXT), '') AS "Interno::varchar(10)",
       coalesce((SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = s.Chofer1), '') AS "Conductor1::varchar(80)",
       coalesce((SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = s.Chofer2), '') AS "Conductor2::varchar(80)",
       coalesce(CAST(p.Butaca AS TEXT), '') AS "Butaca::varchar(4)", coalesce(p.Nombre, '') AS "Nombre::varchar(60)",
       trim(coalesce(p.TipoDoc, '') || ' ' || coalesce(p.NroDoc, '')) AS "Documento::varchar(30)",
       coalesce((SELECT Descripcion FROM Paises WHERE Pais = p.Nacionalidad), '') AS "Nacionalidad::varchar(40)",
       coalesce(strftime('%d/%m/%Y', p.FechaNacimiento), '') AS "Nacimiento::varchar(10)"
  FROM Servicios s
  LEFT JOIN ServiciosFueraLinea f ON f.ServicioId = s.ServicioId
  LEFT JOIN ServiciosFueraLineaPasajeros p ON p.ServicioId = s.ServicioId AND @ConListado = '1' AND trim(p.Nombre) <> ''
 WHERE s.ServicioId = @ServicioId
 ORDER BY p.Butaca;
