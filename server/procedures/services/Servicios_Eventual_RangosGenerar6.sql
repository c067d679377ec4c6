-- Servicios_Eventual_RangosGenerar6(@Empresa, @Servicio, @Fecha, @Hora, @Recorrido, @Ruta, @Usuario, @Clase, @Conexion)
-- Creates one occasional service for each date of the range work still to
-- be generated and locked: a copy of that date's service leaving at the
-- given time over the chosen journey, all with the code "E" and the last
-- three characters of the source's.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'E' || substr(trim(@Servicio), 2, 3) AS "@Codigo", CAST(nullif(trim(@Recorrido), '') AS INT) AS "@Rec",
       trim(coalesce(@Conexion, '')) AS "@Clave";
SELECT 1 AS "@refuse", 'No se recibió la clave del rango' AS "@message" WHERE @Clave = '';
SELECT 2 AS "@refuse", 'No hay servicios para generar en el rango' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosEventualRangos WHERE Conexion = @Clave AND Generar = 1 AND Bloqueado = 1);
SELECT 3 AS "@refuse", 'El recorrido ' || coalesce(@Recorrido, '') || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RecorridosParadas WHERE Recorrido = @Rec);
SELECT 4 AS "@refuse", 'Falta la hora de los servicios eventuales' AS "@message"
 WHERE time(coalesce(trim(@Hora), '') || ':00') IS NULL;
SELECT 5 AS "@refuse", 'Ya existe el servicio ' || @Codigo || ' el ' || w.Fecha AS "@message"
  FROM ServiciosEventualRangos w JOIN Servicios s ON s.ServicioId = w.ServicioId
 WHERE w.Conexion = @Clave AND w.Generar = 1 AND w.Bloqueado = 1
   AND EXISTS (SELECT 1 FROM Servicios x WHERE x.Empresa = s.Empresa AND x.Servicio = @Codigo
                  AND x.Fecha = datetime(date(s.Fecha) || ' ' || trim(@Hora) || ':00'))
 LIMIT 1;
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico,
                       Linea, Grupo, Pool, Calidad, TipoServicio, EsIda, TarifaTipo, KmsPactados, HorasPactadas,
                       LlevaAzafata, DosConductores, Reintegros, AltaFecha, AltaUsuario)
SELECT s.Empresa, @Codigo, datetime(date(s.Fecha) || ' ' || trim(@Hora) || ':00'), 'EV',
       coalesce(nullif(trim(@Clase), ''), s.Clase), @Rec, s.Distribucion, 'AC',
       datetime(date(s.Fecha) || ' ' || trim(@Hora) || ':00',
                '+' || coalesce((SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = @Rec), 0) || ' minutes'),
       s.AgenciaTrafico, s.Linea, s.Grupo, s.Pool, s.Calidad, s.TipoServicio, s.EsIda, s.TarifaTipo,
       coalesce((SELECT max(Kms) FROM RecorridosHorarios WHERE Recorrido = @Rec), s.KmsPactados), s.HorasPactadas,
       s.LlevaAzafata, s.DosConductores, CASE WHEN s.Reintegros = 'P' THEN 'P' ELSE '' END, getdate(), @UsuarioSesion
  FROM ServiciosEventualRangos w JOIN Servicios s ON s.ServicioId = w.ServicioId
 WHERE w.Conexion = @Clave AND w.Generar = 1 AND w.Bloqueado = 1
 ORDER BY s.Fecha;
SELECT 0 AS Error, '' AS Mensaje, @Codigo AS "CodigoServicio::varchar(4)";
