-- Servicios_Eventual_Generar11(@Empresa, @Servicio, @Fecha, @FechaNueva, @Recorrido, @Ruta, @Usuario, @Clase)
-- Creates an occasional service: a copy of the source service leaving at
-- the new departure over the chosen journey, with the code "E" and the last
-- three characters of the source's. Answers the new code, whether
-- reimbursements are assigned to it and its id.
@include shell/_common/Usuario_Sesion.sql;
SELECT ServicioId AS "@Id", Reintegros AS "@Reintegros" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT 'E' || substr(trim(@Servicio), 2, 3) AS "@Codigo", fecha(@FechaNueva) AS "@Salida",
       CAST(nullif(trim(@Recorrido), '') AS INT) AS "@Rec";
SELECT 6 AS "@refuse", 'El servicio original ya no existe' AS "@message" WHERE @Id IS NULL;
SELECT 1 AS "@refuse", 'Falta la fecha del servicio eventual' AS "@message" WHERE @Salida IS NULL;
SELECT 2 AS "@refuse", 'El recorrido ' || coalesce(@Recorrido, '') || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RecorridosParadas WHERE Recorrido = @Rec);
SELECT 3 AS "@refuse", 'Ya existe el servicio ' || @Codigo || ' con esa fecha y hora' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Servicios WHERE Empresa = trim(@Empresa) AND Servicio = @Codigo AND Fecha = @Salida);
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico,
                       Linea, Grupo, Pool, Calidad, TipoServicio, EsIda, TarifaTipo, KmsPactados, HorasPactadas,
                       LlevaAzafata, DosConductores, Reintegros, AltaFecha, AltaUsuario)
SELECT s.Empresa, @Codigo, @Salida, 'EV', coalesce(nullif(trim(@Clase), ''), s.Clase), @Rec, s.Distribucion, 'AC',
       datetime(@Salida, '+' || coalesce((SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = @Rec), 0)
                         || ' minutes'),
       s.AgenciaTrafico, s.Linea, s.Grupo, s.Pool, s.Calidad, s.TipoServicio, s.EsIda, s.TarifaTipo,
       coalesce((SELECT max(Kms) FROM RecorridosHorarios WHERE Recorrido = @Rec), s.KmsPactados), s.HorasPactadas,
       s.LlevaAzafata, s.DosConductores, CASE WHEN s.Reintegros = 'P' THEN 'P' ELSE '' END, getdate(), @UsuarioSesion
  FROM Servicios s WHERE s.ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje, @Codigo AS "ParametroSalida::varchar(4)",
       CASE WHEN @Reintegros = 'P' THEN '1' ELSE '0' END AS "HayReintegros::varchar(1)",
       last_insert_rowid() AS "ServicioIdN::int";
